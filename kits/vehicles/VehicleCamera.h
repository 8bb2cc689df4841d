#pragma once
// The follow camera of the vehicle being driven. It orbits a pivot `height`
// above its target, `distance` behind it, tilted down by `angle` degrees,
// and swings round behind the target's heading smoothly. When a wall stands
// between the pivot and the camera it pulls in in front of it, so the view
// never ends up inside a building. The switch key cycles through the
// target's extra views (bonnet, wheel, ...) and back to the follow view.
// Disabling the component stops it; the game switches between it and the
// on-foot camera.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace kits {

class VehicleCamera : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float distance = 6.f;
  float height = 1.8f;
  float angle = 12.f;  // degrees of downward tilt
  // Extra fixed views; the camera sits exactly on the chosen one.
  std::vector<engine::Ref<engine::SceneObject>> switchViews;
  std::string switchKey = "CameraView";
  // -1 is the follow view, else an index into switchViews.
  int viewIndex = -1;
  // How quickly the camera catches up, per second.
  float followRate = 6.f;
  float turnRate = 4.f;
  // Gap kept to a wall that blocks the view.
  float wallMargin = 0.3f;

  void NextView();
  // Jumps to the follow pose at once (on a new target).
  void Snap();
  // The distance actually used at the last update (less than `distance`
  // when a wall pulled the camera in).
  float currentDistance() const { return currentDistance_; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Follow(float dt, bool snap);
  float yaw_ = 0.f;
  float currentDistance_ = 0.f;
  bool snapNext_ = true;
};

}  // namespace kits
