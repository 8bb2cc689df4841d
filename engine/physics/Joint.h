#pragma once
// Joints hold two rigid bodies together at a point: a hinge turns about one
// axis between two angles (a knee, an elbow), a cone-twist lets the bone
// swing inside a cone and twist about itself within limits (a shoulder, a
// hip, the neck). A rag doll is a set of limb bodies joined this way.
//
// The joint sits on the object of the body it moves (its own body, found on
// that object) and names the body it hangs from (`connectedBody`; empty
// holds it to the world). `anchor` and `axis` are in the own object's frame,
// unscaled. Where the anchor sits on the connected body is measured once,
// in Awake, from the pose the two were built in, so that pose is the
// joint's rest pose and the limits count from it. Call ConfigureConnected()
// to measure again from the current pose.
//
// The joint acts while both bodies are in the world and at least one of
// them is dynamic; between two kinematic bodies (a living character's
// animated limbs) it waits. Limits are in degrees.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {

class RigidBody;
class PhysicsWorld;

enum class JointKind { Hinge, ConeTwist };

class Joint : public Component {
 public:
  ~Joint() override;

  Ref<RigidBody> connectedBody;
  vec3 anchor{0.f};
  // Hinge: the axis it turns about. Cone-twist: the bone's own axis (the
  // cone opens around it and the twist turns about it).
  vec3 axis{1.f, 0.f, 0.f};
  // Whether the two joined bodies still collide with each other; limbs that
  // overlap at the joint must not.
  bool enableCollision = false;

  JointKind kind() const { return kind_; }
  // Whether the library holds the bodies together right now.
  bool isActing() const;
  // Angle of the own body about the hinge axis from its rest pose, degrees;
  // for a cone-twist, the swing of the bone axis away from its rest axis.
  float currentAngle() const;

  void ConfigureConnected();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Engine-internal: the rest pose of the joint frame in the connected
  // body's frame (or the world's).
  vec3 connectedAnchor() const { return connectedAnchor_; }
  quat connectedRotation() const { return connectedRotation_; }
  // The joint frame in the own object's frame: at the anchor, its library
  // axis (x for a cone-twist, z for a hinge) along `axis`.
  quat frameRotation() const;

 protected:
  explicit Joint(JointKind kind) : kind_(kind) {}

 private:
  friend class PhysicsWorld;
  JointKind kind_;
  PhysicsWorld* world_ = nullptr;
  bool configured_ = false;
  vec3 connectedAnchor_{0.f};
  quat connectedRotation_{1.f, 0.f, 0.f, 0.f};
};

class HingeJoint : public Joint {
 public:
  HingeJoint() : Joint(JointKind::Hinge) {}
  // The turn allowed about the axis, from the rest pose (a knee: 0 to 140).
  float minAngle = -90.f;
  float maxAngle = 90.f;
};

class ConeTwistJoint : public Joint {
 public:
  ConeTwistJoint() : Joint(JointKind::ConeTwist) {}
  // Half-angles of the swing cone about the frame's two other axes, and the
  // twist about the bone axis either way.
  float swingLimit1 = 45.f;
  float swingLimit2 = 45.f;
  float twistLimit = 30.f;
};

}  // namespace engine
