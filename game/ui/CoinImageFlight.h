#pragma once
// The count-up's coin image animation: it rises toward the coin label and
// fades, in real time (the stunt end freezes game time), then hands over to
// the image's DestroyMoneyItem.
#include "engine/core/Component.h"

class CoinImageFlight : public engine::Component {
 public:
  float duration = 0.6f;  // seconds
  float rise = 120.f;     // canvas units upward over the flight

  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0.f;
  float startY_ = 0.f;
};
