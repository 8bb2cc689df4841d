#pragma once
// The success panel's coin count-up: the reward label counts up in steps,
// a small coin image flies at each, then the panel's buttons appear and the
// counted coins join the balance. The steps wait in real time, so a level
// end that freezes the game (the stunt finish) still pays in full.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/core/Prefab.h"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

class MoneyCounterAdd : public engine::Component {
 public:
  int32_t numOfiteration = 10;
  float rate = 0.1f;  // seconds between steps
  engine::Ref<engine::AudioSource> coinsSource;
  engine::Ref<engine::ui::Text> rewradMoneyText;
  int32_t tempMoney = 0;
  Prefab moneyitem;
  engine::Ref<engine::SceneObject> moneyItemPos;
  engine::Ref<engine::SceneObject> moneyItemParent;
  std::vector<engine::Ref<engine::SceneObject>> button;

  // Run by the caller on its own component, so the count lives as long as
  // the caller (the HUD): caller.StartCoroutine(counter.AddCoins(500)).
  engine::Routine AddCoins(int32_t moneyAdd);

  // The split of a count: amount per step and what the last step adds.
  struct Split {
    int32_t conut = 0;
    int32_t reminder = 0;
  };
  static Split SplitAmount(int32_t moneyAdd, int32_t steps);

 private:
  engine::Ref<engine::SceneObject> coins;  // the coin image spawned last
};
