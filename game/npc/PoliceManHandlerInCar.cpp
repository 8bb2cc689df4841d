/*
 * Runs an officer's gun and facing from the distance to the hero. Each acting frame measures
 * first, then fires, then turns, so a shot is requested with the facing left by the previous turn.
 */
#include "game/npc/PoliceManHandlerInCar.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/Store.h"
#include "kits/weapons/WeaponLauncher.h"

void PoliceManHandlerInCar::Start() {
  if (GameController::Instance && GameController::Instance->MainPlayer)
    target = GameController::Instance->MainPlayer;
}

void PoliceManHandlerInCar::Update() {
  // Inside the gun shop the hero is out of his sight.
  if (GlobalConstant::isGameOver || !target || Store::HeroInside()) return;
  // An interval of 3 acts on frames 0, 3, 6; zero or less acts on every frame.
  if (interval > 0.f && std::fmod(float(engine::Time::frameCount()), interval) != 0.f) return;
  dist = glm::distance(transform().position(), target->transform().position());
  if (dist > attackDistance) return;
  if (weaponController) {
    // A running total, never reset here.
    ++fireRequests;
    weaponController->Fire();
  }
  const engine::vec3 to = target->transform().position() - transform().position();
  // Standing on the same point gives no direction to turn to.
  if (glm::length(to) < 1e-4f) return;
  const float yaw = engine::Mathf::EulerAngles(engine::Mathf::LookRotation(to)).y;
  transform().SetRotation(engine::Mathf::Euler(0.f, yaw, 0.f));
}
