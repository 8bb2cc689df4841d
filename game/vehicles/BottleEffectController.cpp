#include "game/vehicles/BottleEffectController.h"

#include "engine/core/Scene.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/activateOBjects.h"

void BottleEffectController::BottleBlast() {
  // One blast per bottle, even if two shots land on it in one frame.
  if (object().isDestroying()) return;
  GlobalConstant::totalKill += 1;
  if (paticleEffect) paticleEffect->SetActive(true);
  // The man holding the bottles is dead: the level is lost (his popup
  // reloads it), and a bottle shot as they fall wins nothing. Only the
  // level's own set piece is active; the other levels' wait switched off.
  bool manDown = false;
  for (const activateOBjects* setPiece : scene().FindObjectsOfType<activateOBjects>())
    manDown = manDown || !setPiece->isAlive;
  if (GlobalConstant::totalKill >= GlobalConstant::targetKill && !manDown)
    GlobalConstant::isGameSuccess = true;
  if (paticleEffect) {
    scene().Destroy(*paticleEffect, 4.f);
    paticleEffect->transform().SetParent(nullptr);
  }
  scene().Destroy(object());
}
