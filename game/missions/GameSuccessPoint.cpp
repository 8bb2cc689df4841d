#include "game/missions/GameSuccessPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GlobalConstant.h"

void GameSuccessPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(ObjTag)) return;
  if (MainCamera) MainCamera->SetActive(false);
  if (PointCamera) PointCamera->SetActive(true);
  if (successPartcile) successPartcile->SetActive(true);
  GlobalConstant::isGameSuccess = true;
}
