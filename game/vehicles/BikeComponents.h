#pragma once
// A bike's handlebar, seat, AI rider and camera settings, and the crash of
// the player's bike: another vehicle hit fast enough throws the hero off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/vehicles/CarComponents.h"

class DriveVehicle;
class StatusInGame;
namespace engine {
class RigidBody;
}
namespace kits {
class VehicleAI;
class VehicleDrive;
}  // namespace kits

class BikeComponents : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> handleTrigger;
  engine::Ref<engine::SceneObject> sitPoint;
  engine::Ref<engine::SceneObject> driver;  // the AI rider
  std::vector<engine::AudioClipPtr> deathSoundClips;
  engine::Ref<StatusInGame> status;
  bool driving = true;
  engine::Ref<engine::RigidBody> forcePoint;  // on the rider, pushed as he falls
  CarComponents::CameraViewSetting cameraViewSetting{{}, 5.f, 1.f, 20.f};
  engine::Ref<kits::VehicleDrive> bikeControl;
  engine::Ref<kits::VehicleAI> aiVechicle;
  bool isRiderKill = false;
  engine::Ref<engine::SceneObject> player;
  engine::Ref<DriveVehicle> dirveVehicle;

  // Above this speed (km/h) a crash throws the player off.
  static constexpr float kCrashSpeed = 30.f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void DropRider(bool push);
  bool heroFell_ = false;
};
