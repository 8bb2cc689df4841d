/*
 * Takes the fare through two runs of the same component, each begun by enabling it. In the first,
 * Update steers him towards the door until a trigger sets isStop, then calls GetinCar each frame
 * until he is seated and switches himself off. In the second, isStop is still set, so Update goes
 * straight to GetinCar, which brings him out, lets the car go and schedules his removal.
 * GlobalConstant::passengerInCar tells the runs apart: true keeps him seated, false starts the way
 * out.
 */
#include "game/npc/AIPassenger.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GlobalConstant.h"
#include "game/vehicles/CarDoorSteps.h"
#include "game/vehicles/DestroyGameObject.h"
#include "game/vehicles/SeatStep.h"

namespace {
// One errand runs at a time.
engine::Ref<AIPassenger> g_fare;
bool g_droppedOff = false;
// His door, on the far side, opens the other way and early in its step;
// on the way out it shuts only once he is clear (past half the step).
constexpr car_door::Timings kPassengerDoor{-45.f, 0.2f, seat_step::kTurnSpeed, false, 0.5f, 0.5f};
constexpr float kRideClearDistance = 50000.f, kClearDistance = 150.f;
}  // namespace

// The dynamic body set here lasts only while he walks: with isStop set, the next Update makes it
// kinematic again.
void AIPassenger::OnEnable() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!rigidBody) rigidBody = GetComponent<engine::RigidBody>();
  if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavAgent>();
  if (rigidBody) rigidBody->isKinematic = false;
  if (GlobalConstant::passengerInCar) {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (animator) animator->SetBool("walk", true);
  } else if (animator) {
    animator->applyRootMotion = true;
  }
}

void AIPassenger::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("passengerSitPoint")) return;
  isStop = true;
  if (animator) animator->SetBool("walk", false);
}

void AIPassenger::Update() {
  if (!doorPoint) return;
  if (!isStop) {
    if (navMeshAgent && navMeshAgent->enabled())
      navMeshAgent->SetDestination(doorPoint->transform().position());
    return;
  }
  // The seat step writes his transform directly, which a dynamic body, a steering agent or a solid
  // capsule inside the car would disturb.
  if (rigidBody) rigidBody->isKinematic = true;
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
  GetinCar();
}

void AIPassenger::SetCarStatus(float v) {
  if (animator) animator->SetFloat("CarStatus", v);
}

// Null while he is his own root, that is, not parented under a car, so callers must test the
// result.
engine::RigidBody* AIPassenger::CarBody() const {
  engine::Transform& root = transform().root();
  return &root == &transform() ? nullptr : root.object().GetComponent<engine::RigidBody>();
}

void AIPassenger::SetClearDistance(float d) {
  engine::Transform& root = transform().root();
  if (&root == &transform()) return;
  if (auto* keep = root.object().GetComponentInChildren<DestroyGameObject>(true)) keep->clearDistance = d;
}

void AIPassenger::GetinCar() {
  if (!doorPoint) return;
  const car_door::Parts parts =
      car_door::PartsOf(transform(), triggerHandle.get(), sitPoint.get(), doorPoint.get(), animator.get());
  switch (playerCarStatus) {
    case PlayerCarStatus::Idle: SetCarStatus(1); break;  // his walk to the door is step 1's
    case PlayerCarStatus::Sit: {
      if (car_door::Progress(parts) < 1.f) return;
      if (sitPoint)
        transform().SetPositionAndRotation(sitPoint->transform().position(),
                                           sitPoint->transform().rotation());
      // Switching off does not leave the function: the rest of this case still runs in this frame,
      // freeing the car to drive and setting the ride's clear distance.
      if (GlobalConstant::passengerInCar) {
        SetEnabled(false);  // seated until the drop-off switches him on again
      }
      if (animator) animator->applyRootMotion = false;
      if (engine::RigidBody* car = CarBody()) car->isKinematic = false;
      SetClearDistance(kRideClearDistance);
      // While passengerInCar holds, he stays in Sit. Once it is false, isRun lets the way out
      // start a single time.
      if (GlobalConstant::passengerInCar || isRun) return;
      isRun = true;
      car_door::LeaveSeat(playerCarStatus, parts);
      // The car waits while he gets out.
      if (engine::RigidBody* car = CarBody()) car->isKinematic = true;
      SetClearDistance(kClearDistance);
      return;
    }
    default: break;
  }
  if (isDestroy) return;
  if (!car_door::Advance(playerCarStatus, parts, kPassengerDoor, engine::Time::deltaTime())) return;
  // The first frame past the way out lets the car go and frees him; the
  // car is not held still on every frame after.
  if (carReleased_) return;
  carReleased_ = true;
  // The car must be released before SetParent(nullptr) below, because CarBody finds it through his
  // root.
  if (engine::RigidBody* car = CarBody()) {
    car->isKinematic = false;
    car->SetVelocity(engine::vec3(0));
  }
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
  if (rigidBody) rigidBody->isKinematic = true;
  transform().SetParent(nullptr);
  doorPoint->transform().SetLocalRotation(engine::quat(1, 0, 0, 0));
  isDestroy = true;
  DestroyObject();
}

void AIPassenger::DestroyObject() { scene().Destroy(object(), 10.f); }

void AIPassenger::TrackFare(AIPassenger& fare) {
  g_fare = fare;
  g_droppedOff = false;
}

void AIPassenger::MarkDroppedOff() { g_droppedOff = true; }

const char* AIPassenger::FareState() {
  // The reference empties when he is destroyed; only then does the drop-off mark decide between
  // "gone" and "-".
  if (!g_fare) return g_droppedOff ? "gone" : "-";
  const AIPassenger& p = *g_fare;
  // Tested first because isStop stays set after boarding: a fare on his way out would otherwise
  // read as "boarding".
  if (p.isRun) return "leaving";
  if (p.playerCarStatus == PlayerCarStatus::Sit && !p.enabled()) return "riding";
  return p.isStop ? "boarding" : "waiting";
}
