#include "game/npc/PassengerStop.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/AIPassenger.h"
#include "game/vehicles/CarComponents.h"
#include "kits/vehicles/VehicleAI.h"

namespace {
// The fare of the scene, for the status line; one errand runs at a time.
engine::Ref<AIPassenger> g_fare;
bool g_droppedOff = false;

// The car the hero drives, found from any of its colliders.
CarComponents* PlayersCar(engine::Collider& other) {
  auto* car = other.object().GetComponentInParent<CarComponents>();
  if (!car) return nullptr;
  auto* ai = car->GetComponent<kits::VehicleAI>();
  if (!ai || ai->vehicleStatus != kits::VehicleStatus::Player) return nullptr;
  return car;
}
}  // namespace

void PassengerStop::OnTriggerEnter(engine::Collider& other) {
  if (used_ || !passenger) return;
  CarComponents* car = PlayersCar(other);
  if (!car || !car->door2nd || !car->sitPoint2 || !car->handleTrigger2) return;
  AIPassenger& p = *passenger;
  if (!dropOff) {
    if (GlobalConstant::passengerInCar || p.enabled()) return;
    used_ = true;
    // Held while he walks up and climbs in; his seated step lets it go.
    if (auto* body = car->GetComponent<engine::RigidBody>()) {
      body->SetVelocity(engine::vec3(0));
      body->isKinematic = true;
    }
    p.doorPoint = car->door2nd;
    p.sitPoint = car->sitPoint2;
    p.triggerHandle = car->handleTrigger2;
    GlobalConstant::passengerInCar = true;
    p.SetEnabled(true);
    engine::Log::Info("passenger: picked up at ", object().name());
    return;
  }
  // Only the car he sits in, once he is seated.
  if (!GlobalConstant::passengerInCar || p.enabled() ||
      p.playerCarStatus != AIPassenger::PlayerCarStatus::Sit || &p.transform().root() != &car->transform())
    return;
  used_ = true;
  g_droppedOff = true;
  GlobalConstant::passengerInCar = false;
  p.SetEnabled(true);
  engine::Log::Info("passenger: dropped off at ", object().name());
}

void PassengerStop::OnEnable() {
  if (dropOff) return;
  g_fare = passenger;
  g_droppedOff = false;
}

void PassengerStop::OnDestroy() {
  if (!dropOff) g_droppedOff = false;
}

const char* PassengerStop::FareState() {
  if (!g_fare) return g_droppedOff ? "gone" : "-";
  const AIPassenger& p = *g_fare;
  using S = AIPassenger::PlayerCarStatus;
  if (p.isRun) return "leaving";
  if (p.playerCarStatus == S::Sit && !p.enabled()) return "riding";
  return p.isStop ? "boarding" : "waiting";
}
