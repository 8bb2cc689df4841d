/*
 * Wakes the listed officers by setting activeEnemy when the hero enters on foot or in a vehicle.
 */
#include "game/npc/EnemyActivater.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/npc/AICharacterControl.h"
#include "kits/vehicles/VehicleAI.h"

void EnemyActivater::OnTriggerEnter(engine::Collider& other) {
  if (nearObjController.empty()) return;
  engine::SceneObject& o = other.object();
  bool player = o.CompareTag("Player") || o.CompareTag("P_Vehicle");
  // A car tagged "Vehicle" counts only while its VehicleAI status is Player, so other traffic
  // wakes nobody.
  if (!player && o.CompareTag("Vehicle")) {
    auto* ai = o.GetComponent<kits::VehicleAI>();
    player = ai && ai->vehicleStatus == kits::VehicleStatus::Player;
  }
  if (!player) return;
  for (engine::Ref<AICharacterControl>& officer : nearObjController)
    if (officer) officer->activeEnemy = true;
}
