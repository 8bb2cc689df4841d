/*
 * Works out which day of the row is due and when, and pays it into the profile. Progress lives
 * only in Prefs, so each call reads it afresh. Claim() goes through Status() first, so the clock
 * repair and the due check come before any payment.
 */
#include "kits/daily/DailyRewardCalendar.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "kits/arrayprefs/ArrayPrefs.h"

namespace kits {

using engine::Prefs;

DailyRewardCalendar::DailyRewardCalendar(std::vector<DailyRewardDay> days, const Clock& clock,
                                         int64_t intervalSeconds)
    : days_(std::move(days)), clock_(clock), interval_(intervalSeconds) {
  assert(!days_.empty() && "a daily-reward calendar needs at least one day");
  assert(interval_ > 0);
}

std::optional<int64_t> DailyRewardCalendar::StoredTime() const {
  if (!Prefs::HasKey(kLastRewardTimeKey)) return std::nullopt;
  // Written as text; a whole number stored as an int setting reads too.
  const std::string text = Prefs::GetString(kLastRewardTimeKey, "");
  // Stays -1 when no digits parse. The end check also turns down text such as "12x", which would
  // otherwise read as 12.
  int64_t t = -1;
  if (text.empty()) {
    t = Prefs::GetInt(kLastRewardTimeKey, -1);
  } else {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
    if (ec != std::errc() || end != text.data() + text.size()) t = -1;
  }
  if (t < 0) {
    engine::Log::Warning("daily rewards: stored \"", kLastRewardTimeKey, "\" is unreadable; the next reward is due now");
    return std::nullopt;
  }
  return t;
}

int DailyRewardCalendar::NextDay() const {
  if (!Prefs::HasKey(kLastRewardKey)) return 0;
  const int last = Prefs::GetInt(kLastRewardKey, 0);
  const int count = int(days_.size());
  if (last < 1 || last > count) {
    engine::Log::Warning("daily rewards: stored \"", kLastRewardKey, "\" = ", last, " is not a day of the calendar; starting at day 1");
    return 0;
  }
  // In a row of 7, a stored 3 gives index 3, the fourth day, and a stored 7 wraps to 0.
  return last % count;  // last is 1-based, so this is the next day's index
}

DailyRewardStatus DailyRewardCalendar::Status() {
  DailyRewardStatus s;
  s.dueDay = NextDay();
  const int64_t now = clock_.now();
  std::optional<int64_t> last = StoredTime();
  if (last && *last > now) {
    // The clock went back past the last claim: count the interval from now.
    engine::Log::Info("daily rewards: the clock is earlier than the last claim; the next reward is due in a day");
    // Stored, not just used here: otherwise each later call would count from its own now and the
    // wait would not shrink.
    Prefs::SetString(kLastRewardTimeKey, std::to_string(now));
    last = now;
  }
  // With no stored time the reward is due at once. A claim at 1000 with an interval of 86400
  // leaves 85400 seconds at 2000.
  const int64_t dueAt = last ? *last + interval_ : now;
  s.claimable = now >= dueAt;
  s.secondsUntilDue = std::max<int64_t>(0, dueAt - now);
  return s;
}

std::optional<DailyRewardClaim> DailyRewardCalendar::Claim() {
  const DailyRewardStatus s = Status();
  if (!s.claimable) return std::nullopt;
  const DailyRewardDay& day = days_[size_t(s.dueDay)];

  DailyRewardClaim c;
  c.day = s.dueDay;
  c.coins = day.coins;
  c.itemIndex = day.itemIndex;
  c.newBalance = Prefs::GetInt(kCoinsKey, 0) + day.coins;
  Prefs::SetInt(kCoinsKey, c.newBalance);
  if (day.itemIndex > 0) {
    std::vector<int> owned = ArrayPrefs::GetIntArray(ownedCars.key, 0, ownedCars.defaultSize);
    // A car already in the list is not added twice; the coins are paid all the same.
    if (std::find(owned.begin(), owned.end(), day.itemIndex) == owned.end()) {
      owned.push_back(day.itemIndex);
      ArrayPrefs::SetIntArray(ownedCars.key, owned);
      c.carAdded = true;
    }
  }
  // Back to the 1-based number that NextDay() expects.
  Prefs::SetInt(kLastRewardKey, s.dueDay + 1);
  Prefs::SetString(kLastRewardTimeKey, std::to_string(clock_.now()));
  engine::Log::Info("daily rewards: day ", s.dueDay + 1, " claimed, +", day.coins, " coins");
  return c;
}

}  // namespace kits
