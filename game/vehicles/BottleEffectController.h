#pragma once
// A shooting-range bottle. The hero's shot through the crosshair calls
// BottleBlast: the kill counts, the shatter shows and outlives the bottle,
// and the bottle that reaches the level's target wins the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class BottleEffectController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> paticleEffect;  // the shatter, a child of the bottle

  void BottleBlast();
};
