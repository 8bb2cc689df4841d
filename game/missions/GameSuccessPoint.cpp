#include "game/missions/GameSuccessPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GlobalConstant.h"
#include "kits/vehicles/VehicleAI.h"

bool GameSuccessPoint::IsPlayersVehicle(const engine::Collider& other) {
  // The hull is a child of the car; the AI with the status sits on the root.
  const auto* ai = other.object().GetComponentInParent<kits::VehicleAI>();
  return ai && ai->vehicleStatus == kits::VehicleStatus::Player;
}

void GameSuccessPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(ObjTag) || !IsPlayersVehicle(other)) return;
  if (MainCamera) MainCamera->SetActive(false);
  if (PointCamera) PointCamera->SetActive(true);
  if (successPartcile) successPartcile->SetActive(true);
  GlobalConstant::isGameSuccess = true;
}
