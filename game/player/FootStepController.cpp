/*
 * Keeps one shared flag from trigger contacts: entering water raises it, leaving lowers it, and
 * volumes with other tags do not touch it.
 */
#include "game/player/FootStepController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GlobalConstant.h"

void FootStepController::Start() { GlobalConstant::isWalkOnWater = false; }

void FootStepController::OnTriggerEnter(engine::Collider& other) {
  if (other.object().CompareTag("water")) GlobalConstant::isWalkOnWater = true;
}

void FootStepController::OnTriggerExit(engine::Collider& other) {
  if (other.object().CompareTag("water")) GlobalConstant::isWalkOnWater = false;
}
