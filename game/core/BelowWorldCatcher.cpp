#include "game/core/BelowWorldCatcher.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"

using engine::SceneObject;
using engine::vec3;

namespace {

bool Within(const SceneObject& o, const SceneObject* root) {
  if (!root) return false;
  for (const engine::Transform* t = &o.transform(); t; t = t->parent())
    if (t == &root->transform()) return true;
  return false;
}

}  // namespace

void BelowWorldCatcher::PutBack(SceneObject& root) {
  const vec3 at = root.transform().position();
  vec3 best = vec3(0.f);
  float bestDistance = std::numeric_limits<float>::max();
  for (const vec3& p : roadPoints) {
    const float d = (p.x - at.x) * (p.x - at.x) + (p.z - at.z) * (p.z - at.z);
    if (d < bestDistance) bestDistance = d, best = p;
  }
  if (roadPoints.empty()) best = vec3(at.x, 0.f, at.z);
  root.transform().SetPosition(best + vec3(0, lift, 0));
  // Upright, facing the way he was heading, and at rest: a car that fell
  // keeps none of its tumble.
  root.transform().SetEulerAngles(vec3(0, root.transform().eulerAngles().y, 0));
  if (auto* body = root.GetComponent<engine::RigidBody>()) {
    body->SetVelocity(vec3(0.f));
    body->SetAngularVelocity(vec3(0.f));
  }
  ++heroReturns;
  engine::Log::Info("BelowWorldCatcher: ", root.name(), " fell below the world at ", at.x, ",", at.z,
                    "; put back on the road at ", best.x, ",", best.z);
}

void BelowWorldCatcher::Update() {
  GameController* gc = GameController::Instance.get();
  SceneObject* player = gc ? gc->MainPlayer.get() : nullptr;
  SceneObject* hero = gc ? gc->playerObject() : nullptr;
  if (player && player->transform().position().y < floorY) PutBack(*player);

  if (engine::Time::time() < nextSweep_) return;
  nextSweep_ = engine::Time::time() + checkEvery;
  // A body outside the physics world does not fall.
  for (engine::RigidBody* body : scene().System<engine::PhysicsWorld>().bodies()) {
    SceneObject& o = body->object();
    if (o.isDestroying() || o.transform().position().y >= floorY) continue;
    if (Within(o, player) || Within(o, hero)) continue;
    // The car the hero got out of is still his.
    if (o.CompareTag("P_Vehicle")) {
      PutBack(o);
      continue;
    }
    // The body's own object is the person or the car (their children go
    // with it; a traffic slot is handed back as it goes).
    ++removed;
    engine::Log::Info("BelowWorldCatcher: ", o.name(), " fell below the world; removed (", removed,
                      " so far)");
    scene().Destroy(o);
  }
}
