#pragma once
// The menu camera: eases each frame onto the pose of whatever target the
// menu last gave it, so switching panels glides the view instead of cutting.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class MainMenuCamera : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float speed = 1.f;
  float distance = 0.f;          // not used
  bool IsFirstSceneCam = false;  // not used
  bool scene2 = false;           // not used

  void Update() override;
};
