/*
 * Counts a reward up on a label in timed steps and pays it into the balance at the end. AddCoins
 * uses SplitAmount to get equal steps and adds the leftover after the last one.
 */
#include "game/economy/MoneyCounterAdd.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinBalance.h"

// 505 coins in 10 steps give 50 a step and a remainder of 5. With no steps the whole amount
// becomes the remainder, which also avoids dividing by zero.
MoneyCounterAdd::Split MoneyCounterAdd::SplitAmount(int32_t moneyAdd, int32_t steps) {
  Split s;
  s.conut = steps > 0 ? moneyAdd / steps : 0;
  s.reminder = moneyAdd - s.conut * (steps > 0 ? steps : 0);
  return s;
}

engine::Routine MoneyCounterAdd::AddCoins(int32_t moneyAdd) {
  // This routine runs on the caller's component: everything of ours is
  // reached through a handle that turns false if the panel goes first.
  engine::Ref<MoneyCounterAdd> self(*this);
  const Split split = SplitAmount(moneyAdd, numOfiteration);
  if (coinsSource) coinsSource->Play();
  auto show = [&self] {
    if (self->rewradMoneyText) self->rewradMoneyText->text = std::to_string(self->tempMoney);
  };
  for (int32_t i = 0; self && i < self->numOfiteration; ++i) {
    self->tempMoney += split.conut;
    show();
    if (self->moneyitem && self->moneyItemPos) {
      engine::SceneObject* made = self->moneyitem.Instantiate(
          self->scene(), self->moneyItemPos->transform().position(), engine::quat(1, 0, 0, 0));
      if (made && self->moneyItemParent)
        made->transform().SetParent(&self->moneyItemParent->transform(), true);
      if (made) self->coins = *made;
    }
    co_await engine::WaitRealtime{self->rate};
  }
  // The panel may have gone during a wait; the routine then ends before the payment below.
  if (!self) co_return;
  self->tempMoney += split.reminder;
  show();
  if (self->coinsSource) self->coinsSource->Stop();
  for (auto& b : self->button)
    if (b) b->SetActive(true);
  CoinBalance::Change(self->tempMoney, CoinBalance::WorkingCopy::Set);
}
