#pragma once
// The white screen fader: fades the full-screen white image out when its
// scene starts, and whitens the screen on FadeIn before fading back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class FadeInFadeOut : public engine::Component {
 public:
  static constexpr float kFadeOutSeconds = 5.f;
  static constexpr float kFadeInFrames = 30.f;  // times the current frame's duration
  static constexpr float kFadeOutDelay = 3.f;

  engine::Ref<engine::ui::Image> whiteScreen;

  // Opacity to 0 over 5 s of game time, from wherever it stands.
  void FadeOut();
  // Opacity to 1 over 30 frames' worth of time, then FadeOut 3 s later.
  void FadeIn();

  void Start() override;
  void Update() override;

 private:
  void CrossFadeAlpha(float target, float duration);

  float from_ = 0.f, to_ = 0.f, duration_ = 0.f, elapsed_ = 0.f;
  bool fading_ = false;
};
