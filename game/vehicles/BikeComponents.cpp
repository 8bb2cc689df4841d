/*
 * Takes riders off a bike. Update drops the driver when the bike's health runs out or when driving
 * goes false, and turns the hero into a ragdoll if the game ends while he rides. OnTriggerEnter
 * handles the hero's crash into another vehicle and passes it to his DriveVehicle.
 */
#include "game/vehicles/BikeComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/vehicles/DriveVehicle.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"

using kits::VehicleStatus;

void BikeComponents::Start() {
  if (!aiVechicle) aiVechicle = GetComponent<kits::VehicleAI>();
  if (!status) status = GetComponent<StatusInGame>();
  if (!bikeControl) bikeControl = GetComponent<kits::VehicleDrive>();
}

// Needs driver to be set. Clearing it at the end keeps later frames from dropping the same man
// twice.
void BikeComponents::DropRider(bool push) {
  engine::SceneObject& man = *driver;
  man.transform().SetParent(nullptr);
  CarComponents::RagDoll(man);
  if (push) {
    engine::RigidBody* body = forcePoint ? forcePoint.get() : man.GetComponent<engine::RigidBody>();
    // A velocity change ignores mass, so any body is thrown backwards by the same 50 units per
    // second.
    if (body) body->AddForce(-body->transform().forward() * 50.f, engine::ForceMode::VelocityChange);
  }
  scene().Destroy(man, 10.f);
  driver = nullptr;
}

void BikeComponents::Update() {
  // Without a status the bike counts as healthy, so the death branch never runs.
  const float hp = status ? status->hp : 100.f;
  if (hp <= 0 && !isRiderKill) {
    isRiderKill = true;
    if (aiVechicle) aiVechicle->vehicleStatus = VehicleStatus::EmptyOn;
    if (driver) DropRider(false);
    driving = false;
  }
  if (GlobalConstant::isGameOver && aiVechicle && aiVechicle->vehicleStatus == VehicleStatus::Player &&
      !heroFell_) {
    // Once is enough: the hero's body is already falling.
    heroFell_ = true;
    GameController* gc = GameController::Instance.get();
    if (gc && gc->MainPlayer) {
      engine::SceneObject& hero = *gc->MainPlayer;
      if (auto* body = hero.GetComponent<engine::RigidBody>()) body->isKinematic = true;
      // A running animator would go on posing the bones against the ragdoll.
      if (auto* animator = hero.GetComponent<engine::Animator>()) animator->SetEnabled(false);
      for (auto& child : hero.transform().children()) CarComponents::RagDoll(child->object());
    }
  }
  if (driver && !driving && hp > 0) {
    const bool parked = aiVechicle && aiVechicle->vehicleStatus == VehicleStatus::EmptyOn;
    // Taken before DropRider clears driver. The man is destroyed only 10 s later, so his voice can
    // still play below.
    engine::SceneObject& man = *driver;
    DropRider(true);
    if (!parked && !deathSoundClips.empty())
      if (auto* voice = man.GetComponentInChildren<engine::AudioSource>(true)) {
        voice->clip = deathSoundClips[size_t(engine::Random::Range(0, int(deathSoundClips.size())))];
        voice->Play();
      }
  }
}

void BikeComponents::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("Vehicle")) return;
  engine::Log::Info("BikeColllision");
  if (!aiVechicle || aiVechicle->vehicleStatus != VehicleStatus::Player) return;
  if (!bikeControl || bikeControl->speed() <= kCrashSpeed) return;
  GameController* gc = GameController::Instance.get();
  engine::SceneObject* hero = gc ? gc->MainPlayer.get() : nullptr;
  DriveVehicle* drive = hero ? hero->GetComponent<DriveVehicle>() : nullptr;
  if (!drive) {
    engine::Log::Info("No_PlayerFound");
    return;
  }
  // A kinematic body ignores forces, so physics must take the hero back before the hit is handled.
  if (auto* body = hero->GetComponent<engine::RigidBody>()) body->isKinematic = false;
  drive->PlayerHit();
}
