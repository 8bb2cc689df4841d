#include "game/core/SceneHandler.h"

#include "engine/physics/Collider.h"

void SceneHandler::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& entering = other.object();
  // A car enters with its hull, a child of the root that holds the AI.
  aiVehicle = entering.GetComponentInParent<kits::VehicleAI>();
  const bool playerDriven = aiVehicle && aiVehicle->vehicleStatus == kits::VehicleStatus::Player;
  if (!entering.CompareTag("Player") && !playerDriven) return;
  if (activePart) activePart->SetActive(true);
  if (deactivePart) deactivePart->SetActive(false);
  if (nextPoint) nextPoint->SetActive(true);
  object().SetActive(false);
}
