#include "game/rope/MagicStrike.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/StatusInGame.h"

namespace {

// The caster and whatever hangs off him (his limbs, his volumes).
bool OnTheHero(const engine::SceneObject& o) {
  for (const engine::Transform* t = &o.transform(); t; t = t->parent())
    if (t->object().CompareTag("Player")) return true;
  return false;
}

}  // namespace

bool MagicStrike::Struck(const engine::SceneObject& root) const {
  return std::find(struck.begin(), struck.end(), &root) != struck.end();
}

void MagicStrike::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  age += dt;
  if (age > activeFor) return;
  if (speed > 0) transform().SetPosition(transform().position() + transform().forward() * (speed * dt));
  const engine::vec3 centre = transform().position();
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius)) {
    if (c->isTrigger()) continue;
    if (OnTheHero(c->object())) continue;
    // A person's hp sits on the person, not on the limb that was reached;
    // each person and each body is struck once.
    auto* status = c->object().GetComponentInParent<StatusInGame>();
    auto* body = c->object().GetComponentInParent<engine::RigidBody>();
    const engine::SceneObject* key = status ? &status->object() : body ? &body->object() : nullptr;
    if (!key || Struck(*key)) continue;
    struck.push_back(key);
    if (status && status->hp > 0) status->hp = std::max(0.f, status->hp - damage);
    if (body && !body->isKinematic) body->AddExplosionForce(power, centre, radius * 1.5f, 1.f);
  }
}
