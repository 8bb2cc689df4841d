#pragma once
// Removes its own object a set time after it starts: debris, spent effects.
#include "engine/core/Component.h"

class DestroyObject : public engine::Component {
 public:
  float time = 3.f;
  void Start() override;
};
