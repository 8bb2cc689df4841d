#pragma once
// The hero taking over a car or a bike: standing in a vehicle's handle
// trigger, the get-in request (F, or the get-in button) walks him to the
// handle and through the car's door steps or the bike's mount, throws the
// AI driver out, and hands the vehicle to the player's controls and the
// vehicle camera. The get-out request runs the steps backward and gives him
// back his feet and his own camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/vehicles/PlayerCarStatus.h"

class BikeComponents;
class CarComponents;
class SoundManger;
class ThirdPersonUserControl;
namespace engine {
namespace render {
class MeshRenderer;
}
class Animator;
class Collider;
class NavObstacle;
class RigidBody;
}  // namespace engine
namespace kits {
class ThirdPersonCharacter;
class VehicleAI;
class VehicleDrive;
}  // namespace kits

class DriveVehicle : public engine::Component {
 public:
  using PlayerCarStatus = ::PlayerCarStatus;
  using PlayerBikeStatus = ::PlayerBikeStatus;

  // The hero's own parts, switched off while he sits.
  struct CharacterComponents {
    engine::Ref<engine::RigidBody> myRigidbody;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<engine::NavObstacle> myNavMeshObstacle;
    engine::Ref<kits::ThirdPersonCharacter> myThirdPersonCharacter;
    engine::Ref<ThirdPersonUserControl> myThirdPersonUserControl;
  };
  CharacterComponents characterComponents;

  PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
  PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
  bool gettingOnCar = false;
  bool gettingOnBike = false;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<CarComponents> carComponents;
  engine::Ref<BikeComponents> bikeComponents;
  engine::Ref<kits::VehicleAI> m_AIVehicle;
  engine::Ref<kits::VehicleDrive> m_VehicleControl;
  engine::Ref<kits::VehicleDrive> m_BikeControl;
  engine::Ref<engine::SceneObject> handleTrigger;
  engine::Ref<engine::SceneObject> door;
  engine::Ref<engine::SceneObject> sitPoint;
  engine::Ref<SoundManger> soundMangaer;
  engine::Ref<engine::SceneObject> TopParent;
  bool isGround = true;
  bool isRecover = false;

  void ComponentsStatus(bool active);
  void GetinCar();
  void GetinBike();
  // Thrown off the bike by a crash.
  void PlayerHit();

  // The vehicle the hero is in or getting into or out of, or null.
  kits::VehicleAI* currentVehicle() const;
  // Seated and driving (the car's or the bike's Sit step).
  bool isSeated() const;

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool GetInRequest() const;
  bool GetOutRequest() const;
  void TakeRequest(engine::SceneObject& handle);
  // Walks the hero toward a point; true once he stands on it.
  bool MoveTo(const engine::SceneObject& target, float dt);
  float Progress() const;
  void Restart();
  void PlayDoor(bool open);
  void SeatCameras(const engine::SceneObject& vehicle, bool bike);
  void UseFootCamera(bool on);
  void ShowGetIn(bool on);
  void ShowGetOut(bool on);
  void HeadLookOn(bool on);
  void KeepHeading();
  void ReleaseCar();
  void LandingWatch();
  void incarSoundPlay();
  void LateToFall();
  void Recover();
  void ShowBody(bool shown);

  // F (or a button) that started or ended a sequence must be let go before
  // it counts again, so a held key does not loop the hero in and out.
  bool requestLatch_ = false;
  // The sequence started from the on-screen button: the get-out button
  // (which clears the driving request) ends it.
  bool byButton_ = false;
  bool seatedOnce_ = false;
  // The hero's renderers hidden while he sits in a car, to show again.
  std::vector<engine::Ref<engine::render::MeshRenderer>> hiddenBody_;
  bool outFirstFrame_ = true;
  bool bikeSeatPlayed_ = false;
};
