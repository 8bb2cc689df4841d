#pragma once
// Turns a menu preview slowly about the vertical axis, so the player sees
// the model from every side. Runs on unscaled time: a paused game (a
// sponsored break) does not stop the showroom.
#include "engine/core/Component.h"

class MenuTurntable : public engine::Component {
 public:
  float degreesPerSecond = 25;
  void Update() override;
};
