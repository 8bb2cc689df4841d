#pragma once
// The daily-reward calendar: a row of days, each worth some coins and maybe
// a car. One day can be claimed per claim interval (a day); the
// claimed day and the time of the claim live in the profile under
// "LastReward" (1-based number of the day last claimed, absent before the
// first claim) and "LastRewardTime" (seconds since the epoch, as text, so
// it does not overflow a 32-bit setting in 2038).
//
// Rules for the awkward cases, all in the player's favour without letting a
// clock change hand out extra rewards:
// - missed days: nothing is lost; the next claim is simply the next day of
//   the row (no reset to day 1, no back pay for the days missed);
// - after the last day the row starts again at day 1;
// - clock moved backwards (now earlier than the stored claim time): the
//   stored time is pulled back to now, so the next reward is due one
//   interval later; the player never waits longer than one interval, and
//   moving the clock back and forth never pays twice;
// - a stored time that does not read as a number, or a day number outside
//   the row: logged, then treated as no claim at all for the time (due now)
//   and, for the day, as day 1.
#include <cstdint>
#include <optional>
#include <vector>

#include "kits/daily/Clock.h"

namespace kits {

struct DailyRewardDay {
  int coins = 0;
  int itemIndex = 0;  // above 0: a car index (into ownedCars) given with the coins
};

struct DailyRewardStatus {
  int dueDay = 0;             // 0-based index into the row of the day due next
  bool claimable = false;     // that day can be claimed now
  int64_t secondsUntilDue = 0;  // 0 when claimable; for the panel's timer
};

// Where a day's car goes: the owned-car list under `key`, which reads as
// `defaultSize` zeros (car 0 owned) while the profile has none stored.
struct OwnedCarList {
  const char* key = "PurchasedCar";
  int defaultSize = 0;
};

struct DailyRewardClaim {
  int day = 0;  // 0-based index of the day paid
  int coins = 0;
  int itemIndex = 0;
  bool carAdded = false;  // false when the car was owned already or none
  int newBalance = 0;     // the profile's "coins" after the claim
};

class DailyRewardCalendar {
 public:
  static constexpr const char* kLastRewardKey = "LastReward";
  static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
  static constexpr const char* kCoinsKey = "coins";
  static constexpr const char* kPurchasedCarKey = "PurchasedCar";
  static constexpr int64_t kDaySeconds = 24 * 60 * 60;

  // The clock must outlive the calendar. An empty row is a content error.
  explicit DailyRewardCalendar(std::vector<DailyRewardDay> days, const Clock& clock = SystemClock::Shared(),
                               int64_t intervalSeconds = kDaySeconds);

  const std::vector<DailyRewardDay>& days() const { return days_; }
  // The game says which of its lists the cars land in.
  OwnedCarList ownedCars{kPurchasedCarKey, 0};

  // Reads the profile; repairs a stored time left in the future by a
  // clock moved backwards (see above), which is why it is not const.
  DailyRewardStatus Status();
  // Pays the due day when it is claimable: coins into "coins", the car (if
  // any, and not owned yet) into the owned-car list, then records "LastReward"
  // and "LastRewardTime". Nothing when no day is claimable.
  std::optional<DailyRewardClaim> Claim();

 private:
  std::optional<int64_t> StoredTime() const;
  int NextDay() const;

  std::vector<DailyRewardDay> days_;
  const Clock& clock_;
  int64_t interval_;
};

}  // namespace kits
