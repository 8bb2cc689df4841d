#include "game/player/HealthController.h"

#include "game/vehicles/DriveVehicle.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementUpdater.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/Store.h"
#include "game/player/FightController.h"
#include "game/player/HeroObject.h"
#include "game/player/PlayerGunInput.h"
#include "game/ui/GameUI.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/headlook/HeadLook.h"
#include "kits/weapons/GunHandle.h"

void HealthController::Start() {
  engine::SceneObject& hero = HeroObjectOf(*this);
  animator = hero.GetComponentInChildren<engine::Animator>(true);
  headLook = hero.GetComponentInChildren<kits::HeadLook>(true);
  motor = hero.GetComponent<kits::ThirdPersonCharacter>();
  soundManager = scene().FindObjectOfType<SoundManger>();
  // Every level starts at full health whatever the scene left in HP.
  GlobalConstant::playerHealth = 100.f;
  GlobalConstant::isFastRunnig = false;
}

void HealthController::Update() {
  HP = GlobalConstant::playerHealth;
  if (GlobalConstant::playerHealth <= 0 && !isDead) Die();
}

void HealthController::Die() {
  GlobalConstant::isGameOver = true;
  AchievementUpdater::Add("DIE 10 TIME", 1);
  if (animator) animator->SetBool("isDead", true);
  if (controler) controler->SetEnabled(false);
  // The motor holds its last push between calls; with the control gone it
  // would walk the body on, so it stops with him.
  if (motor) motor->SetEnabled(false);
  isDead = true;
  if (headLook) headLook->SetEnabled(false);
  StopHeroInput();
}

// The player control is not the only thing that reads the player's input:
// fists and guns listen on their own, and a corpse must not punch or fire.
void HealthController::StopHeroInput() {
  engine::SceneObject& hero = HeroObjectOf(*this);
  if (auto* fight = hero.GetComponent<FightController>()) fight->SetEnabled(false);
  if (auto* guns = hero.GetComponent<PlayerGunInput>()) guns->SetEnabled(false);
  // Nor take a car.
  if (auto* drive = hero.GetComponent<DriveVehicle>()) drive->SetEnabled(false);
  // The handle keeps the last frame's trigger held; let go of it.
  if (auto* handle = hero.GetComponent<kits::GunHandle>()) {
    handle->fireHeld = false;
    handle->switchInput = false;
  }
}

void HealthController::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.object();
  // Inside the gun shop nobody reaches him; a fist swung as he went in
  // does not follow him there.
  if (o.CompareTag("EnemyfightingOrgan") && GlobalConstant::isEnemyFight && !Store::HeroInside()) TakeEnemyBlow();
  if (o.CompareTag("healthBag")) PickUpHealthBag(o);
  if (o.CompareTag("money")) PickUpMoney(o);
}

void HealthController::TakeEnemyBlow() {
  if (soundManager) soundManager->PlayerHitedSound();
  engine::Log::Info("istriggerCall");
  GlobalConstant::playerHealth -= 1.f;
  kits::EffectPool* pool = kits::EffectPool::Instance();
  if (!pool) return;
  engine::Transform& at = particlePos ? particlePos->transform() : transform();
  pool->Spawn(bloodparticle, at.position(), at.rotation(), 1.f);
}

void HealthController::PickUpHealthBag(engine::SceneObject& bag) {
  // At full health the bag stays for later.
  if (GlobalConstant::playerHealth >= 100.f) return;
  GlobalConstant::playerHealth = 100.f;
  scene().Destroy(bag);
}

void HealthController::PickUpMoney(engine::SceneObject& money) {
  CoinBalance::Change(coins[engine::Random::Range(0, 3)]);
  if (!GameUI::Instance || !GameUI::Instance->panels.money)
    engine::Log::Warning("money picked up with no HUD to show the balance on");
  scene().Destroy(money);
}

void HealthController::OnTriggerStay(engine::Collider& other) {
  if (other.object().CompareTag("GunShopingPoint")) GlobalConstant::isOnGunShopingPoint = true;
}

void HealthController::OnTriggerExit(engine::Collider&) { GlobalConstant::isOnGunShopingPoint = false; }
