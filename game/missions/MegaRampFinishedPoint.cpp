#include "game/missions/MegaRampFinishedPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GlobalConstant.h"

void MegaRampFinishedPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(tagObj)) return;
  engine::Log::Info(other.object().name());
  engine::Log::Info("isCollision_On");
  Invoke<&MegaRampFinishedPoint::GameSuccess>(successDelay);
}

void MegaRampFinishedPoint::GameSuccess() {
  if (!GlobalConstant::isGameOver) GlobalConstant::isGameSuccess = true;
}
