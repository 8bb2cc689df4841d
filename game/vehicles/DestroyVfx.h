#pragma once
// Removes its own effect half a second after it starts (the coin pick-up
// switches it on with its burst).
#include "engine/core/Component.h"

class DestroyVfx : public engine::Component {
 public:
  void Start() override;
};
