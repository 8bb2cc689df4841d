#include "game/vehicles/Pool.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GlobalConstant.h"
#include "kits/vehicles/VehicleAI.h"

bool Pool::EndsLevel(const engine::Collider& other) {
  const engine::SceneObject& o = other.object();
  if (o.CompareTag("Player")) return true;
  if (!o.CompareTag("Vehicle") && !o.CompareTag("P_Vehicle") && !o.CompareTag("vehicle_collider"))
    return false;
  // The hull is a child of the car; the AI with the status sits on the root.
  const auto* ai = o.GetComponentInParent<kits::VehicleAI>();
  return ai && ai->vehicleStatus == kits::VehicleStatus::Player;
}

void Pool::OnTriggerEnter(engine::Collider& other) {
  if (EndsLevel(other)) GlobalConstant::isGameOver = true;
}
