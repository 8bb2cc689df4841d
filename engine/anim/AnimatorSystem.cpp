/*
 * Passes the frame's step to each joined animator, in joining order.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

namespace engine {

void AnimatorSystem::FrameUpdate(float dt) {
  for (Animator* a : animators_) a->Tick(dt);
}

}  // namespace engine
