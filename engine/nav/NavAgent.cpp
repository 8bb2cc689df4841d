/*
 * Enrols the agent with the scene's NavWorld while it is enabled, and records requests in flags
 * such as pending_ and refeed_ instead of planning a path itself.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavWorld.h"

namespace engine {

void NavAgent::OnEnable() { scene().System<NavWorld>().Add(*this); }

void NavAgent::OnDisable() {
  if (NavWorld* w = scene().FindSystem<NavWorld>()) w->Remove(*this);
}

bool NavAgent::SetDestination(const vec3& target) {
  if (!isOnNavMesh()) return false;
  destination_ = target;
  pending_ = true;
  return true;
}

float NavAgent::remainingDistance() const {
  if (pending_ || !hasPath_ || corners_.empty()) return Mathf::Infinity;
  // With 2 m to the current corner and 5 m from there to the end, this gives 7.
  return distanceToCorner_ + remainingAfter_[corner_];
}

void NavAgent::ResetPath() {
  pending_ = false;
  hasPath_ = false;
  partial_ = false;
  corners_.clear();
  remainingAfter_.clear();
  corner_ = 0;
  refeed_ = true;
}

bool NavAgent::Warp(const vec3& position) {
  ResetPath();
  return scene().System<NavWorld>().Place(*this, position);
}

}  // namespace engine
