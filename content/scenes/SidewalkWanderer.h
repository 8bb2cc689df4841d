#pragma once
// Keeps a walker on the move: whenever it arrives (or has nowhere to go) it
// picks a new point on the walkable mesh nearby. A walker with the
// character kit's motor walks itself along the agent's planned corners (the
// agent only plans); one without lets the agent carry it.
#include <cstddef>

#include "engine/core/Component.h"

namespace content {

class SidewalkWanderer : public engine::Component {
 public:
  float range = 40.f;
  // Share of the motor's full push: an amble, not a march.
  float pace = 0.45f;
  void Update() override;

 private:
  void PickDestination();
  size_t corner_ = 1;
  float stuck_ = 0.f;
};

}  // namespace content
