#include "game/vehicles/ExplosionForce.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

void ExplosionForce::Start() {
  const engine::vec3 centre = transform().position();
  // A car's hull, wheels and triggers sit on children of its one body: the
  // body they move with is pushed, and only once however many of its
  // colliders the blast reaches. Kinematic bodies are carried by their
  // owners and take no push.
  std::vector<engine::RigidBody*> pushed;
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius)) {
    engine::RigidBody* body = c->attachedRigidbody();
    if (!body || body->isKinematic || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    body->AddExplosionForce(power, centre, radius, 3.f, engine::ForceMode::Impulse);
  }
}
