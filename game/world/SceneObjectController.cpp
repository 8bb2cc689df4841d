/*
 * Runs a coroutine that scans before its first wait and then every scanEvery seconds, reducing the
 * collider hits to a list of distinct tagged sections.
 */
#include "game/world/SceneObjectController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void SceneObjectController::Start() { StartCoroutine(FindNearestObject()); }

engine::Routine SceneObjectController::FindNearestObject() {
  for (;;) {
    Scan();
    co_await engine::WaitSeconds{scanEvery};
  }
}

void SceneObjectController::Scan() {
  const engine::vec3 centre = areaCenterPoint ? areaCenterPoint->transform().position() : transform().position();
  objects.clear();
  std::vector<engine::Ref<engine::SceneObject>> found;
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius)) {
    objects.emplace_back(c);
    engine::SceneObject& o = c->object();
    if (o.tag() != "scene") continue;
    // A section hit through three of its colliders is added for the first and skipped for the
    // other two.
    if (std::find(found.begin(), found.end(), &o) == found.end()) found.emplace_back(o);
  }
  AllOnObject = std::move(found);
}
