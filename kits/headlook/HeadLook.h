#pragma once
// Turns a head toward something interesting: an explicit target object, else
// a target point, else the nearest point of interest within reach and in
// front. The turn is a yaw and pitch on top of the head's rest pose, held
// within limits and eased at a fixed angular speed, so the head never
// snaps or twists past what a neck does.
//
// Switched off and on as a whole through the component's enabled flag (the
// hero's death, swimming and vehicle entry do that): switching it off puts
// the head straight back to its rest pose.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"

namespace kits {

class HeadLook : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> head;    // the head; empty: this object
  engine::Ref<engine::SceneObject> target;  // looked at before anything else
  std::optional<engine::vec3> targetPoint;  // looked at when no target is set
  std::vector<engine::Ref<engine::SceneObject>> pointsOfInterest;
  float radius = 8.f;     // metres from the head a point of interest is noticed
  float weight = 1.f;     // share of the full turn, 0 to 1
  float maxYaw = 70.f;    // degrees left and right of the rest pose
  float maxPitch = 40.f;  // degrees up and down
  float speed = 240.f;    // degrees per second of game time

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  // Takes the head's current local rotation as the pose to turn from.
  void CaptureRestPose();
  // Where the head wants to look this frame, if anywhere.
  std::optional<engine::vec3> CurrentLookPoint() const;
  float yaw() const { return yaw_; }      // current turn from rest, degrees
  float pitch() const { return pitch_; }  // positive looks down

 private:
  engine::Transform& Head() const;
  // Yaw and pitch from the rest pose to a world point, unclamped.
  engine::vec2 AnglesTo(const engine::vec3& point) const;

  engine::quat rest_{1, 0, 0, 0};
  float yaw_ = 0, pitch_ = 0;
  bool ownHead_ = true;  // no head object was given: this object turns
};

}  // namespace kits
