#include "game/missions/ArrowManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GlobalConstant.h"

using engine::vec3;

vec3 ArrowManager::RotateTowards(const vec3& from, const vec3& to, float maxRadians) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < 1e-6f || toLength < 1e-6f) return from;
  const vec3 a = from / fromLength;
  const vec3 b = to / toLength;
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
  if (angle <= maxRadians) return b * fromLength;
  // Turn in the plane of the two directions; for opposite ones any plane
  // through the vertical will do, so prefer turning about world up.
  vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {
    axis = glm::cross(a, vec3(0, 1, 0));
    if (glm::length(axis) < 1e-6f) axis = glm::cross(a, vec3(1, 0, 0));
    axis = glm::cross(axis, a);
  }
  axis = glm::normalize(axis);
  const vec3 turned = glm::angleAxis(maxRadians, axis) * a;
  return turned * fromLength;
}

void ArrowManager::Update() {
  if (GlobalConstant::Mode == GameMode::Shooting) {
    // Nothing to point at on the range: the arrow goes with its component,
    // rather than hang frozen over the shooter's head.
    SetEnabled(false);
    if (arrow) arrow->SetActive(false);
    return;
  }
  if (!target || !arrow) return;
  engine::Transform& t = arrow->transform();
  targetDir = target->transform().position() - t.position();
  step = speed * engine::Time::deltaTime();
  newDir = RotateTowards(t.forward(), targetDir, step);
  if (glm::length(newDir) < 1e-6f) return;
  t.SetRotation(engine::Mathf::LookRotation(newDir));
}
