#include "game/economy/CoinBalance.h"

#include <string>

#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"

namespace economy {

int ChangeBalance(int delta) {
  const int balance = Data::Instance.GetCoins() + delta;
  Data::Instance.SetCoins(balance);
  GlobalConstant::money = balance;
  if (GameUI* hud = GameUI::Instance.get(); hud && hud->panels.money)
    hud->panels.money->text = std::to_string(balance);
  return balance;
}

}  // namespace economy
