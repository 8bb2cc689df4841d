#include "app/AutoAim.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"
#include "game/npc/AICharacterControl.h"
#include "game/player/PlayerCamera.h"
#include "game/rope/RopeThrowController.h"
#include "game/vehicles/BottleEffectController.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"

namespace app {
namespace {

// A person's feet are on his position: aim at his chest; a car's position
// is its middle already.
engine::vec3 Centre(engine::SceneObject& o) {
  const engine::vec3 at = o.transform().position();
  return o.GetComponent<AICharacterControl>() ? at + engine::vec3(0, 1.2f, 0) : at;
}

constexpr float kPersonMinDistance = 4.f;
constexpr float kStandingSpeed = 0.3f;

float Wrap(float degrees) {
  while (degrees > 180.f) degrees -= 360.f;
  while (degrees < -180.f) degrees += 360.f;
  return degrees;
}

}  // namespace

bool AutoAim::FindWall(engine::vec3& at) const {
  auto* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return false;
  const engine::vec3 hero = gc->MainPlayer->transform().position();
  float best = std::numeric_limits<float>::infinity();
  for (engine::BoxCollider* box : scene_->FindObjectsOfType<engine::BoxCollider>()) {
    const int layer = box->object().layer();
    if ((layer != 12 && layer != 23) || box->isTrigger()) continue;
    engine::vec3 lo, hi;
    box->GetBounds(lo, hi);
    if (hi.y - lo.y < 6.f) continue;  // a building, not a sign or a sill
    const engine::vec3 p = glm::clamp(hero, lo, hi);
    const float d = glm::length(engine::vec3(p.x - hero.x, 0, p.z - hero.z));
    if (d < 1.f || d >= best) continue;
    best = d;
    at = engine::vec3(p.x, hero.y, p.z);
  }
  return std::isfinite(best);
}

engine::SceneObject* AutoAim::Owner(engine::SceneObject& part) const {
  if (target_ == Target::Car) {
    auto* drive = part.GetComponentInParent<kits::VehicleDrive>();
    return drive ? &drive->object() : nullptr;
  }
  auto* person = part.GetComponentInParent<AICharacterControl>();
  return person && !person->isDead() ? &person->object() : nullptr;
}

// Whether a ray from the camera to the target meets it first (people and
// cars in the way would take the rope instead).
bool AutoAim::InSight(const engine::vec3& from, engine::SceneObject& target) const {
  auto* gc = GameController::Instance.get();
  engine::RayFilter filter;
  if (gc && gc->MainPlayer) filter.ignoreBody = gc->MainPlayer->GetComponent<engine::RigidBody>();
  const engine::vec3 d = Centre(target) - from;
  engine::RaycastHit hit;
  if (!engine::Physics::RaycastNearest(from, glm::normalize(d), hit, glm::length(d) + 3.f, filter) ||
      !hit.collider)
    return false;
  return Owner(hit.collider->object()) == &target;
}

engine::SceneObject* AutoAim::FindTarget(const engine::vec3& from) const {
  auto* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return nullptr;
  const engine::vec3 hero = gc->MainPlayer->transform().position();
  std::vector<engine::SceneObject*> candidates;
  if (target_ == Target::Car) {
    for (kits::VehicleDrive* drive : scene_->FindObjectsOfType<kits::VehicleDrive>()) {
      const auto* ai = drive->GetComponent<kits::VehicleAI>();
      if (!ai || !ai->isBike) candidates.push_back(&drive->object());
    }
  } else {
    // One who stands still (the aim has no lead for a walker), and not at
    // arm's length: a yank from there shows nothing.
    for (AICharacterControl* person : scene_->FindObjectsOfType<AICharacterControl>()) {
      const auto* body = person->GetComponent<engine::RigidBody>();
      if (person->isDead() || (body && glm::length(body->velocity()) > kStandingSpeed)) continue;
      if (glm::length(person->transform().position() - hero) > kPersonMinDistance)
        candidates.push_back(&person->object());
    }
  }
  engine::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (engine::SceneObject* o : candidates) {
    const float d = glm::length(o->transform().position() - hero);
    if (d < best && InSight(from, *o)) best = d, nearest = o;
  }
  return nearest;
}

bool AutoAim::AimAtTarget(const engine::vec3& from, float& yaw, float& pitch) {
  // Held while it stays in sight; the rope's own target once it has one.
  auto* gc = GameController::Instance.get();
  auto* rope = gc && gc->MainPlayer ? gc->MainPlayer->GetComponent<RopeThrowController>() : nullptr;
  if (rope && rope->pullTarget())
    aimed_ = *rope->pullTarget();
  else if (!aimed_ || !InSight(from, *aimed_))
    aimed_ = FindTarget(from);
  if (!aimed_) return false;
  const engine::vec3 d = Centre(*aimed_) - from;
  yaw = glm::degrees(std::atan2(d.x, d.z));
  pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  return true;
}

void AutoAim::BeginFrame() {
  if (!scene_) return;
  auto* camera = scene_->FindObjectOfType<PlayerCamera>();
  if (!camera) return;
  const engine::vec3 from = camera->transform().position();
  if (target_ != Target::Range) {
    float yaw = 0, pitch = 0;
    if (!AimAtTarget(from, yaw, pitch)) return;
    // The camera orbits a point beside the hero's head, so at a car a few
    // metres off its view is not where its angles point: steer by what the
    // view misses by, both ways at once (nobody needs sparing here).
    const engine::vec3 f = camera->transform().forward();
    const float viewYaw = glm::degrees(std::atan2(f.x, f.z));
    const float viewPitch = -glm::degrees(std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)));
    camera->x = camera->xSmooth + Wrap(yaw - viewYaw);
    camera->y = camera->ySmooth + (pitch - viewPitch);
    return;
  }
  // The bottle nearest to where the camera looks now: short moves.
  float bestTurn = std::numeric_limits<float>::infinity();
  float yaw = 0, pitch = 0;
  for (BottleEffectController* bottle : scene_->FindObjectsOfType<BottleEffectController>()) {
    engine::SceneObject& o = bottle->object();
    if (o.isDestroying() || !o.activeInHierarchy()) continue;
    engine::vec3 at = o.transform().position();
    if (auto* box = o.GetComponent<engine::BoxCollider>()) at = o.transform().TransformPoint(box->center);
    const engine::vec3 d = at - from;
    const float y = glm::degrees(std::atan2(d.x, d.z));
    const float p = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    const float turn = std::fabs(Wrap(y - camera->xSmooth)) + std::fabs(p - camera->ySmooth);
    if (turn < bestTurn) bestTurn = turn, yaw = y, pitch = p;
  }
  if (!std::isfinite(bestTurn)) {
    if (!wall_) wall_ = FindWall(wallPoint_);
    if (!wall_) return;
    // Nearly level from the camera, a little up: the wall a storey above
    // the street, not a steep look past the hero's head.
    engine::vec3 d = wallPoint_ - from;
    d.y = 0.15f * std::sqrt(d.x * d.x + d.z * d.z);
    bestTurn = 0;
    yaw = glm::degrees(std::atan2(d.x, d.z));
    pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  }
  camera->y = pitch;
  // Across only once the height is right.
  if (std::fabs(camera->ySmooth - pitch) < 0.3f) camera->x = camera->xSmooth + Wrap(yaw - camera->xSmooth);
}

}  // namespace app
