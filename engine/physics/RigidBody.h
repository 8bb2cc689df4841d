#pragma once
// A body that the physics world moves. Its settings are plain fields the
// world applies at its next step; velocities and forces act at once when
// the body is in the world and are kept until it joins otherwise. The
// body's pose is written to the transform after every step; moving the
// transform from game code teleports the body.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class RigidBody : public Component {
 public:
  ~RigidBody() override;

  float mass = 1.f;
  // Linear and angular drag per second: velocity shrinks by 1 / (1 + dt * drag).
  float drag = 0.f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Moved only by MovePosition / MoveRotation or its transform; pushes
  // dynamic bodies but is not pushed. May be toggled at any time.
  bool isKinematic = false;
  uint32_t constraints = kFreezeNone;
  // Below this speed (m/s) and turn rate (rad/s) for two seconds the body
  // may sleep.
  float sleepThreshold = 0.1f;
  // Stored for the renderer, which may smooth the pose between steps; the
  // world itself always writes the stepped pose.
  bool interpolate = false;

  vec3 velocity() const;
  void SetVelocity(const vec3& v);
  vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const vec3& w);

  void AddForce(const vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const vec3& torque, ForceMode mode = ForceMode::Force);
  // At a world point: pushes and turns (wheels, thrusters, a blow to a limb).
  void AddForceAtPosition(const vec3& force, const vec3& point, ForceMode mode = ForceMode::Force);
  // Velocity of a world point riding on the body.
  vec3 GetPointVelocity(const vec3& point) const;
  // Pushes away from centre, falling off linearly to nothing at radius (a
  // radius of 0 pushes at full strength everywhere); upwardsModifier moves
  // the centre down for the direction only, so the push lifts.
  void AddExplosionForce(float strength, const vec3& centre, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);

  // For kinematic bodies: reach this pose at the next step, with the
  // velocity that implies, so dynamic bodies in the way are pushed.
  void MovePosition(const vec3& p);
  void MoveRotation(const quat& q);

  vec3 position() const;
  quat rotation() const;

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  detail::BodyEntry* entry_ = nullptr;
  // Kept until the body joins the world.
  vec3 pendingVelocity_{0.f}, pendingAngular_{0.f};
};

}  // namespace engine
