#pragma once
// What happens to a car as it is hurt: crashes of the player's car, the
// hero's kick and bullets lower its hit points; it smokes, then burns, and
// a burning car explodes 7 s later, leaving its wreck. The player's own car
// takes the hero with it: a wreck camera, and the level is lost 2 s later.
// The same car destroys coins it drives through and starts the end of a
// stunt level at the course's "win" line.
//
// Sits on the car's root beside the kit's VehicleAI, whose status it reads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Prefab.h"
#include "kits/vehicles/VehicleStatus.h"

class StatusInGame;
namespace kits {
class VehicleAI;
}

class VehicleDamage : public engine::Component {
 public:
  // Hit points below which the car burns, at or below which it smokes.
  static constexpr float kFireBelow = 20.f;
  static constexpr float kSmokeAtOrBelow = 1000.f;
  static constexpr float kCrashDamage = 10.f;
  static constexpr float kKickDamage = 500.f;
  static constexpr float kKickSpeed = 50.f;
  static constexpr float kBurnSeconds = 7.f;
  static constexpr float kGameOverDelay = 2.f;

  engine::Ref<StatusInGame> status;
  Prefab explosion;
  engine::Ref<engine::SceneObject> explosionCarObj;
  engine::Ref<engine::SceneObject> carBody;
  engine::Ref<engine::SceneObject> fire;
  engine::Ref<engine::SceneObject> Smoke;
  engine::Ref<engine::SceneObject> LastCamera;
  bool isBike = false;
  bool isExplosion = false;
  bool isSmoke = false;
  engine::Ref<engine::SceneObject> playerObj;

  kits::VehicleStatus vehicleStatus() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void FireTimeOut();
  void GameOverCall();
  void StuntComplete();

  // Whether the car the hero sits in (or is getting into or out of) is this one.
  bool isHerosCar() const;

 private:
  void Explode();
  void EndOfPlayersCar();
  void ShowWreck();

  engine::Ref<kits::VehicleAI> ai_;
  bool fireScheduled_ = false;
  bool stuntEndStarted_ = false;
  // When a kick last hurt this car: one kick window hurts it once, however
  // many of its triggers the kick sphere enters.
  float lastKick_ = -1e9f;
};
