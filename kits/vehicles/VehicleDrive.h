#pragma once
// The drive of a car or a bike: turns throttle, steering and brake inputs
// into wheel forces, runs the gearbox and the engine revolutions, burns and
// refills the power-shift (nitro) reserve, and keeps the body arcade-stable
// (downforce, anti-roll, air righting, a bike's lean). Whoever drives - the
// player's input or the traffic AI - only writes the inputs below.
//
// Switching the component off stops driving: the motor lets go and the
// brakes hold, so a car on the start grid waits and a car past the finish
// coasts on its body's drag and stops.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace kits {

class WheelCollider;

class VehicleDrive : public engine::Component {
 public:
  // --- Inputs, written every step by whoever drives.
  float throttle = 0.f;  // -1 reverse .. +1 forward; backwards while rolling forward brakes first
  float steer = 0.f;     // -1 left .. +1 right
  float brake = 0.f;     // 0 .. 1, the foot brake
  bool handbrake = false;
  bool powerShiftRequest = false;  // nitro button held
  bool hornRequest = false;        // the horn sounds while set
  // Off for a parked car: its engine is silent. Whoever drives keeps it on.
  bool engineRunning = true;

  // --- Tuning (the recipe sets these per shape).
  bool isBike = false;
  float topSpeedKmh = 160.f;
  float reverseTopSpeedKmh = 30.f;
  // Launch acceleration in m/s^2; falls off toward the top speed.
  float acceleration = 9.f;
  float brakeDeceleration = 14.f;  // m/s^2 at full brake
  float maxSteerAngle = 32.f;      // degrees at a standstill
  // Share of the steering left at top speed: less lock at speed keeps an
  // arcade car from swapping ends at 150 km/h.
  float highSpeedSteer = 0.3f;
  // Extra grip pushed down per (m/s)^2, as a share of the weight.
  float downforce = 0.0012f;
  // Roll resistance between the left and right wheels of an axle, as a
  // share of their spring rate (0 none, 1 as stiff as the springs).
  float antiRoll = 0.5f;
  // Angular acceleration that turns the body upright while no wheel touches.
  float airRighting = 4.f;
  float maxLeanAngle = 35.f;  // bikes only

  // --- Gearbox.
  int gearCount = 5;
  bool automaticGear = true;
  bool neutralGear = false;  // manual only: the engine spins free
  // 1..gearCount forward; 0 is reverse (the dial shows "R").
  int currentGear = 1;
  float idleRpm = 800.f;
  float maxRpm = 7000.f;
  float shiftUpRpm = 6200.f;
  float shiftDownRpm = 3000.f;
  void ShiftUp();
  void ShiftDown();

  // --- Power shift (nitro): 0 .. 100.
  float powerShift = 100.f;
  float powerShiftDrainPerSecond = 25.f;
  float powerShiftRefillPerSecond = 8.f;
  float powerShiftBoost = 1.7f;  // acceleration factor while burning
  bool isPowerShifting() const { return shifting_; }

  // --- Sounds and cameras the game reaches through the drive.
  engine::Ref<engine::AudioSource> openDoorSound;
  engine::Ref<engine::AudioSource> closeDoorSound;
  // A looped engine note whose pitch follows the revolutions and whose
  // volume follows the throttle, and a looped horn.
  engine::Ref<engine::AudioSource> engineSound;
  engine::Ref<engine::AudioSource> hornSound;
  float enginePitch = 1.f;  // the engine note at idle; a bike's small engine sings higher
  void PlayOpenDoor();
  void PlayCloseDoor();
  // A camera object of this car shown when it crosses a race finish; the
  // recipe builds it inactive.
  engine::Ref<engine::SceneObject> finishCamera;

  // --- Read back.
  float speed() const { return speedKmh_; }  // km/h, along the heading (negative backwards)
  float engineRpm() const { return rpm_; }
  int groundedWheels() const;
  // Every wheel under the vehicle, switched on or not.
  const std::vector<WheelCollider*>& wheels() const;
  engine::RigidBody* body() const { return body_; }
  // Wheels' objects off or on together (the rope yank).
  void SetWheelsActive(bool active);

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  // The engine's and the horn's sound, once a frame.
  void Update() override;

 private:
  void UpdateGearbox(float forwardSpeed);
  void ApplyWheels(float forwardSpeed, float dt);
  void Stabilise(float forwardSpeed, float dt);

  engine::RigidBody* body_ = nullptr;
  // Looked up again only when some hierarchy changed: every car asks for
  // its wheels several times a step.
  mutable std::vector<WheelCollider*> wheels_;
  mutable uint64_t wheelsVersion_ = ~uint64_t(0);
  float speedKmh_ = 0.f;
  float rpm_ = 800.f;
  bool shifting_ = false;
  bool exhausted_ = false;
};

}  // namespace kits
