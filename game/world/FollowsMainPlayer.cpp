/*
 * Copies the main player's position, not its rotation, each frame; without a player it stays put.
 */
#include "game/world/FollowsMainPlayer.h"

#include "engine/core/Transform.h"
#include "game/core/GameController.h"

void FollowsMainPlayer::Update() {
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return;
  transform().SetPosition(gc->MainPlayer->transform().position());
}
