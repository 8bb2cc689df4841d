#pragma once
// Spins its object about its own up axis, speed degrees per second.
#include "engine/core/Component.h"

class RotateObject : public engine::Component {
 public:
  int speed = 5;
  void Update() override;
};
