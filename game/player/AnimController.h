#pragma once
// Picks one of a character's four idle variants each time it is enabled
// (the animator's float "Blend"), and optionally puts the character on a
// fixed spot, so a crowd of idlers does not stand in lockstep.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class AnimController : public engine::Component {
 public:
  float blendNbr = 0;
  engine::Ref<engine::SceneObject> fixedPosition;  // its transform's position

  void OnEnable() override;
};
