/*
 * Fades the image's alpha linearly: CrossFadeAlpha records both ends and the duration, then Update
 * advances it by frame time.
 */
#include "game/core/FadeInFadeOut.h"

#include <algorithm>

#include "engine/core/Time.h"

void FadeInFadeOut::Start() { FadeOut(); }

void FadeInFadeOut::FadeOut() { CrossFadeAlpha(0.f, kFadeOutSeconds); }

void FadeInFadeOut::FadeIn() {
  // At 1/60 s per frame this is 0.5 s.
  CrossFadeAlpha(1.f, kFadeInFrames * engine::Time::deltaTime());
  Invoke<&FadeInFadeOut::FadeOut>(kFadeOutDelay);
}

void FadeInFadeOut::CrossFadeAlpha(float target, float duration) {
  if (!whiteScreen) return;
  from_ = whiteScreen->color.a;
  to_ = target;
  duration_ = duration;
  elapsed_ = 0.f;
  fading_ = true;
  if (duration_ <= 0.f) {  // a paused game (no frame time) whitens at once
    whiteScreen->color.a = to_;
    fading_ = false;
  }
}

void FadeInFadeOut::Update() {
  if (!fading_ || !whiteScreen) return;
  elapsed_ += engine::Time::deltaTime();
  // duration_ is positive here, as CrossFadeAlpha finishes zero-length fades itself; the clamp
  // prevents overshoot.
  const float t = std::min(1.f, elapsed_ / duration_);
  whiteScreen->color.a = from_ + (to_ - from_) * t;
  if (t >= 1.f) fading_ = false;
}
