#include "app/AutoAim.h"

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameController.h"
#include "game/player/PlayerCamera.h"
#include "game/vehicles/BottleEffectController.h"

namespace app {
namespace {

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

void AutoAim::BeginFrame() {
  if (!scene_) return;
  auto* camera = scene_->FindObjectOfType<PlayerCamera>();
  if (!camera) return;
  const engine::vec3 from = camera->transform().position();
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
