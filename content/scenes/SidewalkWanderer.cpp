/*
 * Keeps a pedestrian walking between random points of the pedestrian areas. Update pushes the
 * motor along the agent's planned corners and calls PickDestination when the path is missing,
 * finished or more than 20 seconds old. Without a motor it only hands the agent new destinations.
 */
#include "content/scenes/SidewalkWanderer.h"

#include "content/city/CityBuild.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "kits/character/ThirdPersonCharacter.h"

namespace content {

void SidewalkWanderer::PickDestination() {
  auto* agent = GetComponent<engine::NavAgent>();
  engine::vec3 to;
  // On failure corner_ and stuck_ keep their values, so the next Update tries again.
  if (!scene().System<engine::NavWorld>().RandomPointAround(transform().position(), range, to, CityNavAreas::kPedestrianMask)) return;
  // The agent plans from where the body is, not where it was last put.
  if (!agent->updatePosition) agent->Warp(transform().position());
  agent->SetDestination(to);
  corner_ = 1;
  stuck_ = 0.f;
}

void SidewalkWanderer::Update() {
  auto* agent = GetComponent<engine::NavAgent>();
  if (!agent || !agent->isOnNavMesh() || agent->pathPending()) return;
  auto* motor = GetComponent<kits::ThirdPersonCharacter>();
  if (!motor) {
    if (agent->hasPath() && agent->remainingDistance() > 1.f) return;
    PickDestination();
    return;
  }
  const auto& corners = agent->pathCorners();
  const engine::vec3 at = transform().position();
  while (corner_ < corners.size()) {
    engine::vec3 d = corners[corner_] - at;
    d.y = 0;
    if (glm::length(d) > 0.6f) break;
    ++corner_;
  }
  stuck_ += engine::Time::deltaTime();
  // Arrived, no path, or pushed off it for long: somewhere new.
  if (!agent->hasPath() || corner_ >= corners.size() || stuck_ > 20.f) {
    motor->Move(engine::vec3(0), false, false);
    PickDestination();
    return;
  }
  engine::vec3 d = corners[corner_] - at;
  d.y = 0;
  // The loop above stopped at a corner more than 0.6 m away, so d has a length to normalize.
  motor->Move(glm::normalize(d) * pace, false, false);
}

}  // namespace content
