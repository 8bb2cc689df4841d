/*
 * Turns a tagged landing into a delayed success flag: the trigger only schedules GameSuccess,
 * which reads the game-over flag when the delay ends, not at touch-down.
 */
#include "game/missions/MegaRampFinishedPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/GameSuccessPoint.h"

void MegaRampFinishedPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(tagObj) || !GameSuccessPoint::IsPlayersVehicle(other)) return;
  engine::Log::Info(other.object().name());
  engine::Log::Info("isCollision_On");
  Invoke<&MegaRampFinishedPoint::GameSuccess>(successDelay);
}

void MegaRampFinishedPoint::GameSuccess() {
  if (!GlobalConstant::isGameOver) GlobalConstant::isGameSuccess = true;
}
