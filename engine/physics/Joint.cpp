/*
 * Measures a joint's rest pose and hands the joint to the PhysicsWorld while it is enabled.
 * ConfigureConnected stores the anchor and joint frame relative to the connected body, or in world
 * space without one, and currentAngle later compares the present pose with that stored frame.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Joint::~Joint() {
  if (world_) world_->RemoveJoint(*this);
}

quat Joint::frameRotation() const {
  const vec3 along = kind_ == JointKind::Hinge ? vec3(0.f, 0.f, 1.f) : vec3(1.f, 0.f, 0.f);
  return Mathf::FromToRotation(along, Mathf::SafeNormalize(axis));
}

void Joint::ConfigureConnected() {
  const Transform& own = transform();
  const vec3 worldAnchor = own.TransformPoint(anchor);
  const quat worldFrame = own.rotation() * frameRotation();
  if (RigidBody* other = connectedBody.get()) {
    const Transform& t = other->transform();
    const quat inv = glm::inverse(t.rotation());
    // Only rotation and position are undone, not scale, so the stored offset keeps world units.
    connectedAnchor_ = inv * (worldAnchor - t.position());
    connectedRotation_ = inv * worldFrame;
  } else {
    connectedAnchor_ = worldAnchor;
    connectedRotation_ = worldFrame;
  }
  configured_ = true;
}

void Joint::Awake() {
  if (!configured_) ConfigureConnected();
}

void Joint::OnEnable() {
  // Measures here if nothing has yet; configured_ stays set, so enabling again keeps the first
  // rest pose.
  if (!configured_) ConfigureConnected();
  scene().System<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

bool Joint::isActing() const { return world_ && world_->JointActing(*this); }

float Joint::currentAngle() const {
  // The joint frame now, against where the rest pose puts it on the
  // connected body (or in the world).
  const quat now = transform().rotation() * frameRotation();
  quat rest = connectedRotation_;
  if (RigidBody* other = connectedBody.get()) rest = other->transform().rotation() * connectedRotation_;
  const quat rel = glm::inverse(rest) * now;
  if (kind_ == JointKind::Hinge) {
    // Turn about the frame's z.
    const vec3 x = rel * vec3(1.f, 0.f, 0.f);
    // Signed, from -180 to 180: x turned onto y gives atan2(1, 0), which is 90 degrees.
    return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
  }
  // Twist about x leaves the x axis in place, so only swing counts.
  return Mathf::Angle(vec3(1.f, 0.f, 0.f), rel * vec3(1.f, 0.f, 0.f));
}

}  // namespace engine
