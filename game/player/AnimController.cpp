/*
 * Draws a whole number from 0 to 3, since Range leaves out its upper bound, and hands it to the
 * animator.
 */
#include "game/player/AnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

void AnimController::OnEnable() {
  blendNbr = float(engine::Random::Range(0, 4));
  if (auto* a = object().GetComponentInChildren<engine::Animator>(true)) a->SetFloat("Blend", blendNbr);
  if (fixedPosition) transform().SetPosition(fixedPosition->transform().position());
}
