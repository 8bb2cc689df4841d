#pragma once
// Keeps a walker on the move: whenever its agent arrives (or has nowhere to
// go) it picks a new point on the walkable mesh nearby.
#include "engine/core/Component.h"

namespace content {

class SidewalkWanderer : public engine::Component {
 public:
  float range = 40.f;
  void Update() override;
};

}  // namespace content
