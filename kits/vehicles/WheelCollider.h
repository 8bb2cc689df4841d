#pragma once
// A ray-cast wheel on a child object of a vehicle body. Each physics step it
// casts down from its object, and where it touches the ground pushes the
// body up with a spring and damper and along the ground with motor, brake
// and lateral grip. It has no physics shape of its own, so switching its
// object off simply drops the body onto its hull (the rope yank does that).
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

namespace kits {

class WheelCollider : public engine::Component {
 public:
  float radius = 0.35f;
  // Travel below the wheel's rest point before it leaves the ground.
  float suspensionDistance = 0.3f;
  // Spring and damper per unit of the body's mass, so one tuning fits a
  // bike and a bus: spring 35 holds about 3.5 g of compression at full travel.
  float spring = 35.f;
  float damper = 4.5f;
  // Sideways grip: the share of the sliding speed removed per step, as an
  // acceleration limit in g.
  float lateralGrip = 1.6f;
  // Wheels that steer and that the engine drives.
  bool steers = false;
  bool powered = false;

  // Written by the drive each step.
  float motorForce = 0.f;   // newtons along the wheel's heading
  float brakeForce = 0.f;   // newtons against its rolling
  float steerAngle = 0.f;   // degrees about the body's up axis

  // Read back.
  bool isGrounded() const { return grounded_; }
  float compression() const { return compression_; }  // 0 free .. 1 bottomed
  engine::vec3 contactPoint() const { return contact_; }
  engine::vec3 contactNormal() const { return normal_; }
  float rpm() const { return rpm_; }
  // Speed of the wheel's rim along its heading, m/s.
  float forwardSpeed() const { return forwardSpeed_; }

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::RigidBody* body_ = nullptr;
  bool grounded_ = false;
  float compression_ = 0.f;
  float forwardSpeed_ = 0.f;
  float rpm_ = 0.f;
  engine::vec3 contact_{0.f}, normal_{0.f, 1.f, 0.f};
};

}  // namespace kits
