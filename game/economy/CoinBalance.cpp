/*
 * Stores a changed balance, then passes it on to the HUD label and, on request, to
 * GlobalConstant::money. A daily claim bypasses Change, which would add the reward a second time,
 * and only passes on the balance the calendar reports.
 */
#include "game/economy/CoinBalance.h"

#include <string>

#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"
#include "kits/daily/DailyRewardCalendar.h"

int CoinBalance::Change(int delta, WorkingCopy money) {
  // Spending callers check the funds first: 30 coins with a delta of -50 would hand -20 to
  // SetCoins.
  const int balance = Data::Instance.GetCoins() + delta;
  Data::Instance.SetCoins(balance);
  if (money == WorkingCopy::Set) GlobalConstant::money = balance;
  ShowOnHud(balance);
  return balance;
}

void CoinBalance::ShowOnHud(int balance) {
  if (GameUI* ui = GameUI::Instance.get(); ui && ui->panels.money)
    ui->panels.money->text = std::to_string(balance);
}

std::optional<kits::DailyRewardClaim> CoinBalance::ClaimDailyReward(kits::DailyRewardCalendar& calendar) {
  std::optional<kits::DailyRewardClaim> claim = calendar.Claim();
  if (!claim) return claim;
  GlobalConstant::money = claim->newBalance;
  ShowOnHud(claim->newBalance);
  return claim;
}
