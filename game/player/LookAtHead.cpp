/*
 * Re-aims at the target's current position; without a target, rotation stays.
 */
#include "game/player/LookAtHead.h"

void LookAtHead::Update() {
  if (!target) return;
  transform().LookAt(target->transform().position());
}
