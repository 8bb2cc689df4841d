#pragma once
// The follow camera the gameplay controller aims at a placed car: a target
// and the car's view settings. It stands in for the vehicle kit's camera
// until that one is wired to the controller; the controller writes the same
// four values either way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class VehicleCameraRig : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float distance = 7.f;
  float height = 2.5f;
  float angle = 12.f;

  // Behind and above the target, looking at it; after the frame's moves.
  void LateUpdate() override;
};
