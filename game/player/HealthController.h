#pragma once
// The hero's health: resets it when a level starts, takes enemy blows,
// picks up health bags and money, notices the gun-shop points, and turns
// health at or below 0 into death (the level is lost, the death animation
// plays, the controls stop). Health itself is GlobalConstant::playerHealth;
// every damage source subtracts its own amount from it.
//
// Sits on the hero's trigger volume (a child of his body), so the contacts
// it hears are that volume's and no other collider of the hero doubles them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "kits/weapons/EffectPool.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
namespace kits {
class HeadLook;
class ThirdPersonCharacter;
}  // namespace kits
class SoundManger;

class HealthController : public engine::Component {
 public:
  // A copy of GlobalConstant::playerHealth, refreshed every frame.
  float HP = 100.f;
  // Spawned through the weapon pool for a second at particlePos on an enemy blow.
  kits::EffectPrefab bloodparticle;
  engine::Ref<engine::SceneObject> particlePos;
  // The hero's player control, switched off at death. A plain component
  // handle set by the hero's recipe, so health need not know the control's
  // type; unset, only the motor stops.
  engine::Ref<engine::Component> controler;

  // Called before the first frame: takes the hero's animator, head look and
  // motor, finds the sound manager, and starts the level at full health,
  // not sprinting.
  void Start() override;
  // Every frame: mirrors health into HP and handles death once: from then on
  // nothing the player presses moves the hero (no step, jump, dance, blow
  // or shot).
  void Update() override;
  // An enemy blow in its hit window, a health bag or money touching the
  // volume.
  void OnTriggerEnter(engine::Collider& other) override;
  // A gun-shop point inside the volume sets the shared flag...
  void OnTriggerStay(engine::Collider& other) override;
  // ...and anything leaving it clears the flag again.
  void OnTriggerExit(engine::Collider& other) override;

  // Whether death has been handled in this scene.
  bool hasDied() const { return isDead; }

 private:
  void Die();
  void StopHeroInput();
  void TakeEnemyBlow();
  void PickUpHealthBag(engine::SceneObject& bag);
  void PickUpMoney(engine::SceneObject& money);

  engine::Ref<engine::Animator> animator;
  engine::Ref<SoundManger> soundManager;
  engine::Ref<kits::HeadLook> headLook;
  engine::Ref<kits::ThirdPersonCharacter> motor;
  int coins[3] = {20, 30, 40};  // what one money pick-up may be worth
  bool isDead = false;
};
