#include "kits/vehicles/VehicleDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/vehicles/WheelCollider.h"

namespace kits {

using engine::vec3;

namespace {
constexpr float kG = 9.81f;
}

void VehicleDrive::Awake() {
  body_ = GetComponent<engine::RigidBody>();
  if (!body_) engine::Log::Warning("VehicleDrive on ", object().name(), " has no RigidBody; it will not drive");
  currentGear = std::clamp(currentGear, 0, gearCount);
  rpm_ = idleRpm;
}


void VehicleDrive::OnDisable() {
  // Let go of the motor and hold the brakes: a disabled car waits or coasts
  // to a stop on its drag, it never drives itself.
  for (WheelCollider* w : wheels()) {
    w->motorForce = 0.f;
    w->brakeForce = body_ ? body_->mass * brakeDeceleration * 0.5f : 0.f;
    w->steerAngle = 0.f;
  }
  shifting_ = false;
  if (engineSound) engineSound->Stop();
  if (hornSound) hornSound->Stop();
}

void VehicleDrive::Update() {
  if (engineSound && engineSound->clip) {
    if (!engineRunning) {
      if (engineSound->isPlaying()) engineSound->Stop();
    } else {
      if (!engineSound->isPlaying()) engineSound->Play();
      const float rev = std::clamp((rpm_ - idleRpm) / std::max(maxRpm - idleRpm, 1.f), 0.f, 1.f);
      // An octave and a half from idle to the red line; pressing on is louder.
      engineSound->pitch = enginePitch * (0.7f + 1.1f * rev);
      engineSound->volume = 0.35f + 0.45f * std::clamp(std::fabs(throttle), 0.f, 1.f);
    }
  }
  if (hornSound && hornSound->clip) {
    if (hornRequest && !hornSound->isPlaying()) hornSound->Play();
    else if (!hornRequest && hornSound->isPlaying()) hornSound->Stop();
  }
}

const std::vector<WheelCollider*>& VehicleDrive::wheels() const {
  const uint64_t now = engine::SceneObject::structureVersion();
  if (wheelsVersion_ != now) {
    wheels_.clear();
    object().GetComponentsInChildren<WheelCollider>(wheels_, true);
    wheelsVersion_ = now;
  }
  return wheels_;
}

int VehicleDrive::groundedWheels() const {
  int n = 0;
  for (WheelCollider* w : wheels())
    if (w->isActiveAndEnabled() && w->isGrounded()) ++n;
  return n;
}

void VehicleDrive::SetWheelsActive(bool active) {
  // A copy: switching objects runs their callbacks, which may change the
  // hierarchy the cached list came from.
  const std::vector<WheelCollider*> all = wheels();
  for (WheelCollider* w : all) w->object().SetActive(active);
}

void VehicleDrive::ShiftUp() {
  if (neutralGear) {
    neutralGear = false;
    return;
  }
  currentGear = std::min(currentGear + 1, gearCount);
}

void VehicleDrive::ShiftDown() { currentGear = std::max(currentGear - 1, 0); }

void VehicleDrive::PlayOpenDoor() {
  if (openDoorSound && openDoorSound->clip) openDoorSound->PlayOneShot(openDoorSound->clip);
}
void VehicleDrive::PlayCloseDoor() {
  if (closeDoorSound && closeDoorSound->clip) closeDoorSound->PlayOneShot(closeDoorSound->clip);
}

void VehicleDrive::UpdateGearbox(float forwardSpeed) {
  const float v = std::fabs(forwardSpeed) * 3.6f;
  const float top = std::max(topSpeedKmh, 1.f);
  auto gearTop = [&](int gear) {
    return gear == 0 ? std::max(reverseTopSpeedKmh, 1.f) : top * float(gear) / float(std::max(gearCount, 1));
  };
  if (automaticGear) {
    neutralGear = false;
    if (throttle < 0.f && forwardSpeed < 0.5f) {
      currentGear = 0;
    } else if (currentGear == 0 && (throttle > 0.f || forwardSpeed > 0.5f)) {
      currentGear = 1;
    }
    if (currentGear >= 1) {
      // Up while the engine runs high, down once it sags; the gap between
      // the two marks keeps it from hunting between gears.
      for (int guard = 0; guard < gearCount; ++guard) {
        const float r = idleRpm + v / gearTop(currentGear) * (maxRpm - idleRpm);
        if (r > shiftUpRpm && currentGear < gearCount) ++currentGear;
        else if (r < shiftDownRpm && currentGear > 1) --currentGear;
        else break;
      }
    }
  }
  float target;
  if (neutralGear) {
    target = idleRpm + std::max(throttle, 0.f) * (maxRpm - idleRpm);
  } else {
    target = idleRpm + v / gearTop(currentGear) * (maxRpm - idleRpm);
  }
  target = std::min(target, maxRpm);
  // The needle swings, it does not jump.
  rpm_ += (target - rpm_) * std::min(1.f, engine::Physics::kFixedStep * 10.f);
}

void VehicleDrive::FixedUpdate() {
  if (!body_) return;
  const float dt = engine::Physics::kFixedStep;
  const engine::Transform& t = transform();
  const vec3 fwd = t.forward();
  const float forwardSpeed = glm::dot(body_->velocity(), fwd);
  speedKmh_ = forwardSpeed * 3.6f;

  // Nitro burns only while asked for and pressing on; it refills otherwise.
  // A burnt-out reserve waits for the button to be let go, so holding it
  // does not flicker the boost on every sliver of refill.
  if (!powerShiftRequest) exhausted_ = false;
  shifting_ = powerShiftRequest && !exhausted_ && powerShift > 0.f && throttle > 0.f;
  if (shifting_) {
    powerShift -= powerShiftDrainPerSecond * dt;
    if (powerShift <= 0.f) exhausted_ = true, shifting_ = false;
  }
  else powerShift += powerShiftRefillPerSecond * dt;
  powerShift = std::clamp(powerShift, 0.f, 100.f);

  UpdateGearbox(forwardSpeed);
  ApplyWheels(forwardSpeed, dt);
  Stabilise(forwardSpeed, dt);
}

void VehicleDrive::ApplyWheels(float forwardSpeed, float dt) {
  const std::vector<WheelCollider*>& all = wheels();
  int powered = 0, count = 0;
  for (WheelCollider* w : all) {
    if (!w->isActiveAndEnabled()) continue;
    ++count;
    powered += w->powered;
  }
  if (count == 0) return;
  const float mass = body_->mass;
  const float speed = std::fabs(forwardSpeed);
  const float thr = std::clamp(throttle, -1.f, 1.f);

  // Which way the engine pushes and how hard the brakes bite.
  float drive = 0.f;     // -1 .. 1 along the heading
  float braking = std::clamp(brake, 0.f, 1.f);
  if (automaticGear) {
    if (thr > 0.f) {
      if (forwardSpeed < -1.f) braking = std::max(braking, thr);  // rolling back: stop first
      else drive = thr;
    } else if (thr < 0.f) {
      if (forwardSpeed > 1.f) braking = std::max(braking, -thr);
      else drive = thr;
    }
  } else {
    // Manual: the pedal pushes the way the gear points; the other pedal brakes.
    const float dir = currentGear == 0 ? -1.f : 1.f;
    if (thr > 0.f && !neutralGear) drive = dir * thr;
    else if (thr < 0.f) braking = std::max(braking, -thr);
  }

  float force = 0.f;
  if (drive != 0.f) {
    const bool reversing = drive < 0.f;
    float top = (reversing ? reverseTopSpeedKmh : topSpeedKmh) / 3.6f;
    float accel = acceleration;
    if (shifting_ && !reversing) {
      accel *= powerShiftBoost;
      top *= 1.25f;
    }
    // Strong pull through the middle, fading to nothing at the top speed.
    const float share = std::clamp(speed / std::max(top, 0.1f), 0.f, 1.f);
    force = mass * accel * (1.f - share * share) * drive;
    // A manual box on the limiter stops pulling until the next gear.
    if (!automaticGear && rpm_ >= maxRpm - 1.f && currentGear != 0) force = 0.f;
  } else if (braking == 0.f) {
    // Off the pedals: engine braking and rolling resistance, and a parked
    // car holds on a slope instead of creeping.
    braking = speed < 0.5f ? 1.f : 0.12f;
  }

  const float speedShare = std::clamp(speed / std::max(topSpeedKmh / 3.6f, 1.f), 0.f, 1.f);
  const float lock = maxSteerAngle * std::clamp(steer, -1.f, 1.f) *
                     (1.f + (highSpeedSteer - 1.f) * speedShare);
  const float brakePerWheel = mass * brakeDeceleration * braking / float(count);
  for (WheelCollider* w : all) {
    if (!w->isActiveAndEnabled()) continue;
    w->motorForce = w->powered && powered > 0 ? force / float(powered) : 0.f;
    w->brakeForce = brakePerWheel;
    w->steerAngle = w->steers ? lock : 0.f;
    if (handbrake && !w->steers) w->brakeForce = std::max(w->brakeForce, mass * brakeDeceleration / float(count));
  }
  (void)dt;
}

void VehicleDrive::Stabilise(float forwardSpeed, float dt) {
  const engine::Transform& t = transform();
  const vec3 up = t.up();
  const vec3 worldUp(0.f, 1.f, 0.f);
  const float mass = body_->mass;
  const std::vector<WheelCollider*>& all = wheels();
  int grounded = 0;
  for (WheelCollider* w : all)
    if (w->isActiveAndEnabled() && w->isGrounded()) ++grounded;

  if (grounded > 0) {
    // Downforce grows with the square of speed: planted at 150 km/h, no
    // effect in town.
    body_->AddForce(-up * (mass * kG * downforce * forwardSpeed * forwardSpeed));
    // Anti-roll: wheels across one axle (same z in the body, opposite x)
    // share their compression difference.
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        WheelCollider* a = all[i];
        WheelCollider* b = all[j];
        if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        const vec3 la = a->transform().localPosition(), lb = b->transform().localPosition();
        if (std::fabs(la.z - lb.z) > 0.3f || la.x * lb.x >= 0.f) continue;
        // In metres of compression, against a share of the spring rate: a
        // bar stiffer than the springs would ring the body at this step size.
        const float diff = (a->compression() * a->suspensionDistance - b->compression() * b->suspensionDistance) *
                           antiRoll * 0.5f * (a->spring + b->spring) * mass;
        if (a->isGrounded()) body_->AddForceAtPosition(up * diff, a->transform().position());
        if (b->isGrounded()) body_->AddForceAtPosition(-up * diff, b->transform().position());
      }
    }
  } else {
    // In the air: turn gently upright so a ramp jump lands on its wheels.
    const vec3 axis = glm::cross(up, worldUp);
    const vec3 w = body_->angularVelocity();
    body_->AddTorque(axis * airRighting - w * 1.5f, engine::ForceMode::Acceleration);
  }

  if (isBike) {
    // Lean into the turn with speed, and stay upright standing still.
    const vec3 fwd = t.forward();
    vec3 flatFwd = fwd - worldUp * glm::dot(fwd, worldUp);
    if (glm::dot(flatFwd, flatFwd) < 1e-6f) return;
    flatFwd = glm::normalize(flatFwd);
    const vec3 flatRight = glm::cross(worldUp, flatFwd);
    const float lean = std::asin(std::clamp(glm::dot(up, flatRight), -1.f, 1.f));  // + leans right
    const float speedShare = std::clamp(std::fabs(forwardSpeed) / 15.f, 0.f, 1.f);
    const float target = glm::radians(maxLeanAngle) * std::clamp(steer, -1.f, 1.f) * speedShare;
    const float leanRate = -glm::dot(body_->angularVelocity(), flatFwd);
    const float accel = 60.f * (target - lean) - 12.f * leanRate;
    body_->AddTorque(-flatFwd * accel, engine::ForceMode::Acceleration);
  }
  (void)dt;
}

}  // namespace kits
