#pragma once
// Switches another object on 0.3 s after this one starts: the second stage
// of an effect.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ActiveOtherParticle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Obj;
  void Start() override;
  void ActiveOther();
};
