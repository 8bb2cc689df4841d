#include "kits/daily/DailyRewardCalendar.h"

#include "engine/prefs/Prefs.h"
#include "kits/arrayprefs/ArrayPrefs.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Prefs;
using kits::DailyRewardCalendar;

class ManualClock : public kits::Clock {
 public:
  int64_t now() const override { return t; }
  int64_t t = 1'700'000'000;  // a weekday in 2023; any fixed instant does
};

constexpr int64_t kDay = DailyRewardCalendar::kDaySeconds;
constexpr int64_t kHour = 3600;

class DailyRewardCalendarTest : public testing_support::SceneFixture {
 protected:
  ManualClock clock;
  // Three days: 100, 200, 300 coins with showroom car 4 on day 3.
  DailyRewardCalendar calendar{{{100, 0}, {200, 0}, {300, 4}}, clock};
};

TEST_F(DailyRewardCalendarTest, DueDayFollowsAMovingClock) {
  struct Step {
    int64_t advance;  // seconds to move the clock before looking
    bool claim;       // try to claim after looking
    int dueDay;
    bool claimable;
  };
  // A fresh profile is due day 1 at once; each claim moves to the next day
  // only after a full day; missed days lose nothing; the row wraps.
  const std::vector<Step> steps = {
      {0, true, 0, true},            // first start: day 1 now
      {1 * kHour, true, 1, false},   // same day: day 2 waits
      {22 * kHour, false, 1, false}, // 23 h after the claim: still waiting
      {1 * kHour, true, 1, true},    // 24 h: day 2
      {5 * kDay, true, 2, true},     // five days missed: day 3, not day 1
      {kDay, true, 0, true},         // after the last day: day 1 again
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    clock.t += steps[i].advance;
    auto s = calendar.Status();
    EXPECT_EQ(s.dueDay, steps[i].dueDay) << "step " << i;
    EXPECT_EQ(s.claimable, steps[i].claimable) << "step " << i;
    if (steps[i].claim) {
      EXPECT_EQ(calendar.Claim().has_value(), steps[i].claimable) << "step " << i;
    }
  }
}

TEST_F(DailyRewardCalendarTest, ClaimPaysCoinsAndTheCarOnceAndRecordsDayAndTime) {
  Prefs::SetInt("coins", 50);
  auto c = calendar.Claim();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->coins, 100);
  EXPECT_EQ(c->newBalance, 150);
  EXPECT_EQ(Prefs::GetInt("coins"), 150);
  EXPECT_EQ(Prefs::GetInt("LastReward"), 1);
  EXPECT_EQ(Prefs::GetString("LastRewardTime"), std::to_string(clock.t));

  EXPECT_FALSE(calendar.Claim()) << "a second claim the same day pays nothing";
  EXPECT_EQ(Prefs::GetInt("coins"), 150);

  // Day 3 carries car 4, which the player already owns: coins only.
  kits::ArrayPrefs::SetIntArray("PurchasedCar", {2, 4});
  Prefs::SetInt("LastReward", 2);
  clock.t += kDay;
  c = calendar.Claim();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->day, 2);
  EXPECT_EQ(c->itemIndex, 4);
  EXPECT_FALSE(c->carAdded);
  EXPECT_EQ(Prefs::GetInt("coins"), 450);
  EXPECT_EQ(kits::ArrayPrefs::GetIntArray("PurchasedCar"), (std::vector<int>{2, 4}));

  // Not owned: added once.
  kits::ArrayPrefs::SetIntArray("PurchasedCar", {2});
  Prefs::SetInt("LastReward", 2);
  clock.t += kDay;
  c = calendar.Claim();
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->carAdded);
  EXPECT_EQ(kits::ArrayPrefs::GetIntArray("PurchasedCar"), (std::vector<int>{2, 4}));
}

TEST_F(DailyRewardCalendarTest, ClockMovedBackwardsNeverPaysTwiceAndWaitsAtMostADay) {
  ASSERT_TRUE(calendar.Claim());
  clock.t -= 10 * kDay;
  auto s = calendar.Status();
  EXPECT_FALSE(s.claimable);
  EXPECT_EQ(s.secondsUntilDue, kDay) << "counted from the corrected time, not ten days ahead";
  EXPECT_FALSE(calendar.Claim());
  // Putting the clock forward again to the original claim time pays nothing
  // until a day after the corrected time either.
  clock.t += kDay - 1;
  EXPECT_FALSE(calendar.Claim());
  clock.t += 1;
  auto c = calendar.Claim();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->day, 1);
}

TEST_F(DailyRewardCalendarTest, CorruptStoredValuesAreDueNowWithoutCrashing) {
  const std::vector<std::string> badTimes = {"yesterday", "-5", "12abc", "99999999999999999999999"};
  for (const auto& bad : badTimes) {
    Prefs::SetInt("LastReward", 2);
    Prefs::SetString("LastRewardTime", bad);
    auto s = calendar.Status();
    EXPECT_TRUE(s.claimable) << bad;
    EXPECT_EQ(s.dueDay, 2) << "the streak survives a bad time: " << bad;
  }
  Prefs::SetInt("LastReward", 17);  // not a day of a three-day row
  Prefs::SetFloat("LastRewardTime", 3.5f);  // wrong kind of value
  auto c = calendar.Claim();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->day, 0);
  EXPECT_EQ(Prefs::GetString("LastRewardTime"), std::to_string(clock.t)) << "the claim rewrites a clean time";
  EXPECT_TRUE(engine::Log::Contains("unreadable"));

  // A time stored as a whole-number setting is read, not treated as corrupt.
  Prefs::SetInt("LastRewardTime", int(clock.t));
  EXPECT_FALSE(calendar.Status().claimable);
}

}  // namespace
