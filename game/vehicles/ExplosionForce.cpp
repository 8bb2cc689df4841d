#include "game/vehicles/ExplosionForce.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

void ExplosionForce::Start() {
  const engine::vec3 centre = transform().position();
  // A body with several colliders is pushed once.
  std::vector<engine::RigidBody*> pushed;
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius)) {
    auto* body = c->object().GetComponent<engine::RigidBody>();
    if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    body->AddExplosionForce(power, centre, radius, 3.f);
  }
}
