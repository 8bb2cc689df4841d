/*
 * Polls the player's car each frame until its body has gone from kinematic to dynamic, then sets
 * its VehicleAI onto the tracker's path once and stays idle until another scene loads.
 */
#include "app/AutoDrive.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"
#include "game/missions/InfoItem.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"

namespace app {

void AutoDrive::OnSceneLoaded(engine::Scene&) { sawHold_ = engaged_ = false; }

void AutoDrive::BeginFrame() {
  if (engaged_) return;
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return;
  engine::SceneObject& car = *gc->MainPlayer;
  auto* body = car.GetComponent<engine::RigidBody>();
  auto* ai = car.GetComponent<kits::VehicleAI>();
  auto* tracker = car.GetComponent<InfoItem>();
  if (!body || !ai || !tracker || !tracker->target) return;
  // Wait for the start: the hold makes the body kinematic, the release
  // makes it dynamic again.
  if (body->isKinematic) {
    sawHold_ = true;
    return;
  }
  // A body that is dynamic before any hold was seen is left alone, so a car that is never held is
  // never handed over.
  if (!sawHold_) return;
  auto* node = tracker->target->GetComponent<kits::PathNode>();
  if (!node) return;
  ai->laneMode = kits::LaneMode::Centre;
  // The tracker's target is the node ahead, so the one before it counts as current; a path's first
  // node serves as both.
  ai->currentNode = node->previous ? node->previous.get() : node;
  ai->nextNode = node;
  ai->cruiseSpeedKmh = 95.f;
  ai->vehicleStatus = kits::VehicleStatus::AI;
  engaged_ = true;
  engine::Log::Info("autodrive: the kit's AI drives ", car.name());
}

}  // namespace app
