#pragma once
// What a collision callback receives. Seen from the receiving collider:
// "other" is the collider it touched.
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
  vec3 point{0.f};
  // Points away from the other collider, toward the receiver.
  vec3 normal{0.f, 1.f, 0.f};
  float separation = 0.f;  // negative while penetrating
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  RigidBody* rigidbody = nullptr;  // the other collider's body, or null if static
  // The receiver's linear velocity minus the other's, taken before the step
  // that made the contact, so an impact reads its full speed even though
  // the solver has already stopped the bodies.
  vec3 relativeVelocity{0.f};
  float relativeSpeed = 0.f;
  // The other body's own linear velocity before that step (zero for static
  // geometry): how fast the thing that hit the receiver was going.
  vec3 otherVelocity{0.f};
  std::vector<ContactPoint> contacts;
  // Total impulse the solver applied on the receiver this step.
  vec3 impulse{0.f};
};

}  // namespace engine
