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
#include "game/vehicles/DestroyGameObject.h"
#include "game/vehicles/SeatStep.h"

namespace {
// One errand runs at a time.
engine::Ref<AIPassenger> g_fare;
bool g_droppedOff = false;
constexpr float kTurnSpeed = seat_step::kTurnSpeed;
constexpr float kRideClearDistance = 50000.f, kClearDistance = 150.f;
}  // namespace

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
  if (rigidBody) rigidBody->isKinematic = true;
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
  GetinCar();
}

bool AIPassenger::MoveTo(const engine::SceneObject& target, float dt) {
  return seat_step::StepTowards(transform(), target.transform(), dt);
}

void AIPassenger::TurnDoor(float y, float dt) {
  engine::Transform& d = doorPoint->transform();
  d.SetLocalRotation(engine::Mathf::RotateTowards(
      d.localRotation(), engine::Mathf::Euler(engine::vec3(0, y, 0)), kTurnSpeed * dt));
}

float AIPassenger::Progress() const { return animator ? animator->normalizedTime() : 1.f; }
void AIPassenger::Restart() {
  if (animator) animator->SetNormalizedTime(0.f);
}
void AIPassenger::SetCarStatus(float v) {
  if (animator) animator->SetFloat("CarStatus", v);
}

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
  const float dt = engine::Time::deltaTime();
  const float p = Progress();
  switch (playerCarStatus) {
    case PlayerCarStatus::Idle:
      if (sitPoint && transform().parent() != &sitPoint->transform())
        transform().SetParent(&sitPoint->transform());
      SetCarStatus(1);
      if (triggerHandle && MoveTo(*triggerHandle, dt)) {
        Restart();
        playerCarStatus = PlayerCarStatus::OpenDoor;
      }
      break;
    case PlayerCarStatus::OpenDoor:
      if (p > 0.2f) TurnDoor(-45.f, dt);
      if (p >= 1.f) {
        Restart();
        SetCarStatus(2);
        playerCarStatus = PlayerCarStatus::inCar;
      }
      break;
    case PlayerCarStatus::inCar:
      if (p > 0.3f && sitPoint) MoveTo(*sitPoint, dt);
      if (p >= 1.f) {
        Restart();
        SetCarStatus(3);
        playerCarStatus = PlayerCarStatus::RollDoor;
      }
      break;
    case PlayerCarStatus::RollDoor:
      if (p > 0.5f) TurnDoor(0.f, dt);
      if (p >= 1.f) {
        doorPoint->transform().SetLocalRotation(engine::quat(1, 0, 0, 0));
        Restart();
        SetCarStatus(4);
        playerCarStatus = PlayerCarStatus::Sit;
      }
      break;
    case PlayerCarStatus::Sit: {
      if (p < 1.f) break;
      if (sitPoint)
        transform().SetPositionAndRotation(sitPoint->transform().position(),
                                           sitPoint->transform().rotation());
      if (GlobalConstant::passengerInCar) {
        SetEnabled(false);  // seated until the drop-off switches him on again
      }
      if (animator) animator->applyRootMotion = false;
      if (engine::RigidBody* car = CarBody()) car->isKinematic = false;
      SetClearDistance(kRideClearDistance);
      if (GlobalConstant::passengerInCar || isRun) break;
      isRun = true;
      SetCarStatus(5);
      Restart();
      // The car waits while he gets out.
      if (engine::RigidBody* car = CarBody()) car->isKinematic = true;
      SetClearDistance(kClearDistance);
      playerCarStatus = PlayerCarStatus::OutCar;
      break;
    }
    case PlayerCarStatus::OutCar:
      if (p > 0.3f) {
        if (triggerHandle) MoveTo(*triggerHandle, dt);
      } else if (p > 0.1f) {
        TurnDoor(-45.f, dt);
      }
      if (p >= 1.f) {
        SetCarStatus(6);
        Restart();
        playerCarStatus = PlayerCarStatus::CloseDoor;
      }
      break;
    case PlayerCarStatus::CloseDoor:
      if (p <= 0.5f || isDestroy) break;
      TurnDoor(0.f, dt);
      // The first frame past the step lets the car go and frees him; the
      // car is not held still on every frame after.
      if (!carReleased_) {
        carReleased_ = true;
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
      break;
  }
}

void AIPassenger::DestroyObject() { scene().Destroy(object(), 10.f); }

void AIPassenger::TrackFare(AIPassenger& fare) {
  g_fare = fare;
  g_droppedOff = false;
}

void AIPassenger::MarkDroppedOff() { g_droppedOff = true; }

const char* AIPassenger::FareState() {
  if (!g_fare) return g_droppedOff ? "gone" : "-";
  const AIPassenger& p = *g_fare;
  if (p.isRun) return "leaving";
  if (p.playerCarStatus == PlayerCarStatus::Sit && !p.enabled()) return "riding";
  return p.isStop ? "boarding" : "waiting";
}
