#include "game/core/SceneHandler.h"

#include "engine/physics/Collider.h"

void SceneHandler::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& entering = other.object();
  aiVehicle = entering.GetComponent<kits::VehicleAI>();
  const bool playerDriven = aiVehicle && aiVehicle->vehicleStatus == kits::VehicleStatus::Player;
  if (!entering.CompareTag("Player") && !playerDriven) return;
  if (activePart) activePart->SetActive(true);
  if (deactivePart) deactivePart->SetActive(false);
  if (nextPoint) nextPoint->SetActive(true);
  object().SetActive(false);
}
