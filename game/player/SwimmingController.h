#pragma once
// The hero in deep water ("pool" trigger volumes): swimming as a state with
// its own animation, and drowning. Each physics step inside a pool starts
// one more repeating drain of 1 health, so the longer he stays the faster
// he sinks; every drain stops when he leaves the pool or dies, so none
// outlives the water or the hero.
//
// Sits on the hero's trigger volume (a child of his body), next to his
// HealthController. Swimming is switched on by the scene (SwimngOnVehicle)
// and off by leaving a pool.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace engine
namespace kits {
class HeadLook;
}

class SwimmingController : public engine::Component {
 public:
  // The hero's animator; its bool "isSwimming" plays the swim. Set by the
  // builder; left empty, the hero's own is taken at start.
  engine::Ref<engine::Animator> animator;
  // Tuning of a surface-swim the game no longer does; kept for the scene.
  float upRange = 18.f;
  float force = 10.f;

  // Called on creation: no scene starts with the hero swimming.
  void Awake() override;
  // Called before the first frame: takes the hero's body and head look.
  void Start() override;
  // Every physics step with a pool inside the volume, while he lives: one
  // more drain, first after 0.2 s, then every 0.1 s.
  void OnTriggerStay(engine::Collider& other) override;
  // Leaving a pool ends swimming (even one never started) and every drain.
  void OnTriggerExit(engine::Collider& other) override;

  // Start swimming: the swim animation, the head held still, the shared flag.
  void SwimngOnVehicle();
  // One run of one drain: 1 health less; passing exactly 1 on the way down
  // counts toward "DIE BY DROWNING"; at or below 0 every drain stops.
  void DecreaseHp();

  bool swimming() const { return isSwimming; }
  // Drains running now.
  int drainCount() const { return drains; }

 private:
  void TakeHero();
  void StopDrains();

  engine::Ref<engine::RigidBody> body;
  engine::Ref<kits::HeadLook> headLook;
  bool heroTaken = false;
  bool isSwimming = false;
  int drains = 0;
};
