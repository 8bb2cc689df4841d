#pragma once
// Per-car handles, seats and camera settings. Only the camera view settings
// exist yet: the gameplay controller hands them to the vehicle camera when
// it places a car. The vehicle-use code completes this record with the
// handles, doors, seats and AI driver.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class CarComponents : public engine::Component {
 public:
  // How the vehicle camera sits behind this car.
  struct CameraViewSetting {
    std::vector<engine::Ref<engine::SceneObject>> cameraViews;
    float distance = 7.f;
    float height = 2.5f;
    float Angle = 12.f;  // pitch of the view, degrees down
  };
  CameraViewSetting cameraViewSetting;
};
