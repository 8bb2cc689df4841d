#pragma once
// A body that the physics world moves. (Its full interface lands with the
// physics layer; this declaration lets colliders find the body they ride on.)
#include "engine/core/Component.h"

namespace engine {

class RigidBody : public Component {
 public:
  float mass = 1.f;
};

}  // namespace engine
