#pragma once
// The tutorial's taxi fare: switched on at the pick-up, the person walks to
// the car's passenger door, opens it, climbs in, shuts it and sits; switched
// on again at the drop-off, he gets out, shuts the door and walks free, and
// is gone 10 s later. The steps are the hero's own car door steps
// (car_door), on the far side of the car, with the same "CarStatus".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/vehicles/PlayerCarStatus.h"

namespace engine {
class Animator;
class CapsuleCollider;
class NavAgent;
class RigidBody;
}  // namespace engine

class AIPassenger : public engine::Component {
 public:
  using PlayerCarStatus = ::PlayerCarStatus;  // the hero's own steps, mirrored

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RigidBody> rigidBody;
  engine::Ref<engine::NavAgent> navMeshAgent;
  engine::Ref<engine::SceneObject> doorPoint;      // the passenger door's hinge
  engine::Ref<engine::SceneObject> sitPoint;       // the passenger seat
  engine::Ref<engine::SceneObject> triggerHandle;  // where he opens the door
  bool isStop = false;
  PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
  bool isRun = false;
  bool isDestroy = false;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void GetinCar();
  void DestroyObject();

  // The scene's tutorial fare, for the status line: the guide point that
  // owns him names him at creation and the drop-off marks him set down.
  static void TrackFare(AIPassenger& fare);
  static void MarkDroppedOff();
  // "-" without a fare, else waiting, boarding, riding, leaving or gone.
  static const char* FareState();

 private:
  void SetCarStatus(float v);
  engine::RigidBody* CarBody() const;
  void SetClearDistance(float d);
  // The car is let go once after the drop-off, not held every frame after.
  bool carReleased_ = false;
};
