#pragma once
// Keeps its object's forward axis turned toward a target, every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class LookAtHead : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // scene reference

  void Update() override;
};
