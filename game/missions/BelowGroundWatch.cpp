/*
 * Compares the player's height with floorY each frame and raises the shared isGameOver flag, which
 * also stops the check, so one fall is not logged every frame.
 */
#include "game/missions/BelowGroundWatch.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"

void BelowGroundWatch::Update() {
  if (GlobalConstant::isGameOver) return;
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return;
  if (gc->MainPlayer->transform().position().y >= floorY) return;
  engine::Log::Info("BelowGroundWatch: ", gc->MainPlayer->name(), " fell off the map");
  GlobalConstant::isGameOver = true;
}
