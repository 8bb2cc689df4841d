#pragma once
// Plays an object's one-clip animation from its start when the scene
// starts (a prop that loops its motion for good).
#include "engine/core/Component.h"

class AnimationPlay : public engine::Component {
 public:
  void Start() override;
};
