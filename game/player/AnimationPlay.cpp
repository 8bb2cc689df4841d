/*
 * Starts the animation component on the same object, or logs a warning naming the object when
 * there is none.
 */
#include "game/player/AnimationPlay.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void AnimationPlay::Start() {
  if (auto* a = GetComponent<engine::Animation>())
    a->Play();
  else
    engine::Log::Warning("AnimationPlay on \"", object().name(), "\" has no animation to play");
}
