#include "game/player/SwimmingController.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementUpdater.h"
#include "game/player/HeroObject.h"
#include "kits/headlook/HeadLook.h"

namespace {
constexpr float kFirstDrain = 0.2f;  // seconds after the step that started it
constexpr float kDrainEvery = 0.1f;
}  // namespace

void SwimmingController::Awake() { GlobalConstant::isSwmming = false; }

void SwimmingController::Start() { TakeHero(); }

// The scene may start a swim before this component's first frame, so the
// hero's parts are taken on whichever comes first.
void SwimmingController::TakeHero() {
  if (heroTaken) return;
  heroTaken = true;
  engine::SceneObject& hero = HeroObjectOf(*this);
  body = hero.GetComponent<engine::RigidBody>();
  headLook = hero.GetComponentInChildren<kits::HeadLook>(true);
  if (!animator) animator = hero.GetComponentInChildren<engine::Animator>(true);
}

void SwimmingController::SwimngOnVehicle() {
  TakeHero();
  if (animator) animator->SetBool("isSwimming", true);
  if (headLook) headLook->SetEnabled(false);
  isSwimming = true;
  GlobalConstant::isSwmming = true;
}

void SwimmingController::OnTriggerStay(engine::Collider& other) {
  if (!other.object().CompareTag("pool")) return;
  // A dead hero (health at or below 0) drowns no further.
  if (GlobalConstant::playerHealth <= 0) return;
  InvokeRepeating<&SwimmingController::DecreaseHp>(kFirstDrain, kDrainEvery);
  ++drains;
}

void SwimmingController::DecreaseHp() {
  // Another cause may have killed him between two runs.
  if (GlobalConstant::playerHealth <= 0) {
    StopDrains();
    return;
  }
  GlobalConstant::playerHealth -= 1.f;
  if (GlobalConstant::playerHealth == 1.f) AchievementUpdater::Add("DIE BY DROWNING", 1);
  if (GlobalConstant::playerHealth <= 0) StopDrains();
}

void SwimmingController::StopDrains() {
  CancelInvoke<&SwimmingController::DecreaseHp>();
  drains = 0;
}

void SwimmingController::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag("pool")) return;
  TakeHero();
  StopDrains();
  isSwimming = false;
  if (animator) animator->SetBool("isSwimming", false);
  if (body) body->useGravity = true;
  GlobalConstant::isSwmming = false;
  if (headLook) headLook->SetEnabled(true);
}
