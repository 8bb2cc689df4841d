/*
 * Gives the crowd an obstacle's circle in world space and keeps it registered with the scene's
 * NavWorld while enabled.
 */
#include "engine/nav/NavObstacle.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

namespace engine {

float NavObstacle::worldRadius() const {
  const vec3 s = size * transform().lossyScale();
  // Absolute values keep a mirrored scale from giving a negative radius.
  return 0.5f * std::max(std::abs(s.x), std::abs(s.z));
}

vec3 NavObstacle::worldCenter() const { return transform().TransformPoint(center); }

void NavObstacle::OnEnable() { scene().System<NavWorld>().Add(*this); }

void NavObstacle::OnDisable() {
  if (NavWorld* w = scene().FindSystem<NavWorld>()) w->Remove(*this);
}

}  // namespace engine
