#include "kits/vehicles/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/traffic/RayTally.h"

namespace kits {

using engine::vec3;

void WheelCollider::Awake() { body_ = object().GetComponentInParent<engine::RigidBody>(); }

void WheelCollider::OnDisable() {
  grounded_ = false;
  compression_ = 0.f;
}

void WheelCollider::FixedUpdate() {
  if (!body_ || !body_->isActiveAndEnabled() || body_->isKinematic) {
    grounded_ = false;
    return;
  }
  const float dt = engine::Physics::kFixedStep;
  const engine::Transform& bodyT = body_->transform();
  const vec3 up = bodyT.up();
  const vec3 mount = transform().position();
  const float reach = suspensionDistance + radius;

  // The nearest solid thing under the wheel that is not this vehicle.
  engine::RaycastHit ground;
  engine::RayFilter solid;
  solid.ignoreBody = body_;
  ++RayTally::wheel;
  grounded_ = engine::Physics::RaycastNearest(mount, -up, ground, reach, solid);
  const float mass = body_->mass;
  const float g = 9.81f;
  if (!grounded_) {
    compression_ = 0.f;
    // A free wheel spins down slowly; the dial reads the drive, not this.
    rpm_ *= 0.98f;
    return;
  }
  contact_ = ground.point;
  normal_ = ground.normal;
  const float travel = std::clamp(ground.distance - radius, 0.f, suspensionDistance);
  const float x = suspensionDistance - travel;  // metres compressed
  compression_ = suspensionDistance > 0 ? x / suspensionDistance : 1.f;

  const vec3 pointVel = body_->GetPointVelocity(mount);
  const float closing = -glm::dot(pointVel, up);  // compressing speed
  float load = mass * (spring * x + damper * closing);
  load = std::max(load, 0.f);
  body_->AddForceAtPosition(up * load, mount);

  // Heading of the wheel along the ground.
  const engine::quat steerRot = glm::angleAxis(glm::radians(steerAngle), up);
  vec3 heading = steerRot * bodyT.forward();
  heading = heading - normal_ * glm::dot(heading, normal_);
  if (glm::dot(heading, heading) < 1e-6f) return;
  heading = glm::normalize(heading);
  const vec3 side = glm::normalize(glm::cross(normal_, heading));

  const vec3 vel = body_->GetPointVelocity(contact_);
  forwardSpeed_ = glm::dot(vel, heading);
  const float sideSpeed = glm::dot(vel, side);
  rpm_ = forwardSpeed_ / (2.f * 3.14159265f * radius) * 60.f;

  // The mass this wheel carries, from its own load, so grip follows the
  // weight transfer: an unloaded wheel in a hard turn lets go first.
  const float carried = load / g;
  // Cancel half the slide per step (all of it jitters), up to the grip.
  float lateral = -sideSpeed * carried / dt * 0.5f;
  const float maxLateral = lateralGrip * load;
  lateral = std::clamp(lateral, -maxLateral, maxLateral);

  float longitudinal = motorForce;
  if (brakeForce > 0.f) {
    // Never more than stops the wheel this step, so a braked car rests
    // instead of rocking back and forth.
    const float stop = std::fabs(forwardSpeed_) * carried / dt;
    longitudinal -= std::copysign(std::min(brakeForce, stop), forwardSpeed_);
  }
  // Traction acts at the height of the body's centre: the hull does not
  // roll or pitch from its own grip, which keeps an arcade car flat.
  const vec3 atCentre = contact_ + normal_ * glm::dot(body_->position() - contact_, normal_);
  body_->AddForceAtPosition(side * lateral + heading * longitudinal, atCentre);
}

}  // namespace kits
