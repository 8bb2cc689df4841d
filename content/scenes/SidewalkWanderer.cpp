#include "content/scenes/SidewalkWanderer.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"

namespace content {

void SidewalkWanderer::Update() {
  auto* agent = GetComponent<engine::NavAgent>();
  if (!agent || !agent->isOnNavMesh() || agent->pathPending()) return;
  if (agent->hasPath() && agent->remainingDistance() > 1.f) return;
  engine::vec3 to;
  if (scene().System<engine::NavWorld>().RandomPointAround(transform().position(), range, to))
    agent->SetDestination(to);
}

}  // namespace content
