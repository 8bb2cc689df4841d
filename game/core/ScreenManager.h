#pragma once
// Fade-and-swap: whiten the screen, swap whole sets of objects under the
// white (a door into an interior), then fade back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/FadeInFadeOut.h"

class ScreenManager : public engine::Component {
 public:
  static constexpr float kSwapDelay = 2.f;

  engine::Ref<FadeInFadeOut> fadeInOut;
  std::vector<engine::Ref<engine::SceneObject>> ObjectOn;  // activated, in order
  std::vector<engine::Ref<engine::SceneObject>> ObjectOf;  // deactivated, in order

  // Bound in the scene: fade to white, swap at 2 s, fade back.
  void FadeIn();
  // The swap and fade-back step alone.
  void FadeOut();
};
