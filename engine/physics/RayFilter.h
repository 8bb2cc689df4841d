#pragma once
// What a nearest-hit ray looks through: the caster's own body (and what
// rides on or hangs below it), triggers, and layers outside the mask.
#include <cstdint>

namespace engine {

class RigidBody;

struct RayFilter {
  // Its colliders, the triggers riding it and any body below it in the
  // hierarchy are not hit.
  const RigidBody* ignoreBody = nullptr;
  // Triggers are hit only when this is false and queries hit triggers.
  bool ignoreTriggers = true;
  uint32_t layerMask = ~0u;
};

}  // namespace engine
