#pragma once
// The one way the coin balance changes. The profile's "coins" is the single
// truth: every change reads it, adds (or, negative, spends), stores it at
// once, then shows the new balance on the HUD's coin label while a HUD
// exists. Callers that keep GlobalConstant::money beside it say so.
#include <optional>

namespace kits {
class DailyRewardCalendar;
struct DailyRewardClaim;
}  // namespace kits

class CoinBalance {
 public:
  enum class WorkingCopy { Leave, Set };

  // Returns the new balance.
  static int Change(int delta, WorkingCopy money = WorkingCopy::Leave);
  // The HUD's coin label, when there is a HUD with one.
  static void ShowOnHud(int balance);

  // The daily calendar's claim: the kit pays into the profile itself; the
  // game then keeps its working copy and the HUD in step. Nothing when no
  // day is due.
  static std::optional<kits::DailyRewardClaim> ClaimDailyReward(kits::DailyRewardCalendar& calendar);
};
