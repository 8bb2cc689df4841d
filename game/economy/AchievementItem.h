#pragma once
// One row of the achievement list: icon, name, description, reward, a
// progress bar and the claim button of a completed goal.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Achievement.h"

class AchievementItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<engine::ui::Text> Description;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Image> progressSlider;  // its fill amount is the bar
  engine::Ref<engine::SceneObject> claimBtn;
  float targetP = 1;
  // The goal this row shows, set when the list is built.
  Achievement record;

  // Called before the row's first frame: the bar from the stored progress.
  void Start() override;
  // The claim button: pays the goal's reward once.
  void ClaimBtn();
  // The bar from the stored progress, full at the target.
  void BarProgress();
  void ShowIcon(bool complete);
  bool claimable() const { return claimBtn && claimBtn->activeSelf(); }
};
