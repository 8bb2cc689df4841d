#include "kits/vehicles/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace kits {

using engine::vec3;

void VehicleCamera::OnEnable() { snapNext_ = true; }

void VehicleCamera::Snap() { snapNext_ = true; }

void VehicleCamera::NextView() {
  // Follow, then each switch view in turn, then follow again.
  const int n = int(switchViews.size());
  viewIndex = viewIndex + 1 >= n ? -1 : viewIndex + 1;
  if (viewIndex < 0) snapNext_ = true;
}

void VehicleCamera::LateUpdate() {
  if (!target) return;
  if (!switchKey.empty() && engine::Input::GetButtonDown(switchKey)) NextView();
  if (viewIndex >= int(switchViews.size())) viewIndex = -1;
  if (viewIndex >= 0) {
    if (engine::SceneObject* v = switchViews[size_t(viewIndex)].get()) {
      transform().SetPositionAndRotation(v->transform().position(), v->transform().rotation());
      return;
    }
    viewIndex = -1;
  }
  Follow(engine::Time::deltaTime(), snapNext_);
  snapNext_ = false;
}

void VehicleCamera::Follow(float dt, bool snap) {
  const engine::Transform& t = target->transform();
  const vec3 fwd = t.forward();
  // Swing round behind the heading; a car upside down in the air keeps the
  // last yaw rather than spinning the view.
  if (fwd.x * fwd.x + fwd.z * fwd.z > 1e-4f) {
    const float wanted = glm::degrees(std::atan2(fwd.x, fwd.z));
    if (snap) {
      yaw_ = wanted;
    } else {
      const float delta = engine::Mathf::DeltaAngle(yaw_, wanted);
      yaw_ += delta * std::min(1.f, turnRate * dt);
    }
  }
  const engine::quat rot = engine::Mathf::Euler(vec3(angle, yaw_, 0.f));
  const vec3 pivot = t.position() + vec3(0.f, height, 0.f);
  const vec3 back = rot * vec3(0.f, 0.f, -1.f);

  // Pull in in front of whatever blocks the line from the pivot out to the
  // camera; the target's own body and triggers do not count.
  float dist = distance;
  engine::RigidBody* own = target->GetComponent<engine::RigidBody>();
  for (const engine::RaycastHit& h : engine::Physics::RaycastAll(pivot, back, distance + wallMargin)) {
    if (!h.collider || h.collider->isTrigger()) continue;
    if (own && h.rigidbody == own) continue;
    if (h.collider->object().transform().IsChildOf(t)) continue;
    dist = std::max(0.f, h.distance - wallMargin);
    break;
  }
  const vec3 wantedPos = pivot + back * dist;
  vec3 pos = wantedPos;
  if (!snap) {
    const vec3 from = transform().position();
    pos = from + (wantedPos - from) * std::min(1.f, followRate * dt);
    // Easing toward the pose must not carry the camera behind the wall: it
    // may lag along the line, never beyond the clear distance.
    const vec3 off = pos - pivot;
    const float len = glm::length(off);
    if (len > dist && len > 1e-4f) pos = pivot + off * (dist / len);
  }
  currentDistance_ = glm::length(pos - pivot);
  transform().SetPositionAndRotation(pos, rot);
}

}  // namespace kits
