#include "app/BotDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"

namespace app {
namespace {

using engine::vec3;

// An angle folded into -180..180, the way the stick reads a turn.
float Wrap(float degrees) { return engine::Mathf::DeltaAngle(0.f, degrees); }

float Yaw(vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }

float SpeedOf(kits::VehicleAI& car) { return car.drive() ? car.drive()->speed() : 0.f; }

// Degrees from the car's nose to the point, right positive (as the stick).
float Bearing(kits::VehicleAI& car, vec3 point) {
  const vec3 d = point - car.transform().position();
  return Wrap(Yaw(d) - Yaw(car.transform().forward()));
}

float Flat(vec3 a, vec3 b) { return glm::length(vec3(a.x - b.x, 0, a.z - b.z)); }

}  // namespace

void BotDriver::Reset() {
  route_.clear();
  next_ = 0;
  goal_ = vec3(1e9f);
  arrived_ = false;
  stuckFor_ = reverseFor_ = 0;
  sinceReverse_ = 100.f;
  reversals_ = 0;
  windowFor_ = 0;
}

void BotDriver::Pedals(BotHands& hands, kits::VehicleAI& car, float throttle, float steer, float dt) {
  const float speedKmh = SpeedOf(car);
  // Held at a start line (the race's countdown) is not stuck.
  auto* body = car.GetComponent<engine::RigidBody>();
  const bool held = body && body->isKinematic;
  sinceReverse_ += dt;
  if (reverseFor_ > 0) {
    // Backing out: the other lock, the way a driver gets off a wall.
    reverseFor_ -= dt;
    hands.Axis("Vertical", -1.f);
    hands.Axis("Horizontal", reverseSteer_);
    doing_ = "reverse";
    return;
  }
  if (throttle > 0.2f && std::fabs(speedKmh) < 3.f && !held)
    stuckFor_ += dt;
  else
    stuckFor_ = 0;
  if (windowFor_ == 0) windowFrom_ = car.transform().position();
  windowFor_ += dt;
  bool rocking = false;
  if (windowFor_ >= 3.f) {
    rocking = throttle > 0.2f && !held && Flat(car.transform().position(), windowFrom_) < 3.f;
    windowFor_ = 0;
  }
  if (stuckFor_ > 2.f || rocking) {
    stuckFor_ = windowFor_ = 0;
    reversals_ = sinceReverse_ < 12.f ? reversals_ + 1 : 1;
    sinceReverse_ = 0;
    if (reversals_ >= 4) {
      // Wedged for good: the game's own reset puts the car back on a road.
      hands.Tap("R");
      reversals_ = 0;
      route_.clear();
      goal_ = vec3(1e9f);
      doing_ = "reset";
      return;
    }
    reverseFor_ = 1.4f;
    reverseSteer_ = steer >= 0 ? -1.f : 1.f;
  }
  hands.Axis("Vertical", throttle);
  hands.Axis("Horizontal", steer);
}

void BotDriver::Steer(BotHands& hands, kits::VehicleAI& car, vec3 point, float cruiseKmh, float dt) {
  doing_ = "steer";
  hands.Hold("Left Shift", false);
  const float bearing = Bearing(car, point);
  const float speed = SpeedOf(car);
  // Sharp turns are taken slowly; the stick is proportional to the angle.
  const float want = std::fabs(bearing) > 50.f   ? cruiseKmh * 0.35f
                     : std::fabs(bearing) > 20.f ? cruiseKmh * 0.6f
                                                 : cruiseKmh;
  float throttle = speed < want ? 1.f : speed > want + 12.f ? -0.4f : 0.15f;
  float steer = std::clamp(bearing / 30.f, -1.f, 1.f);
  // A point behind: drive on and turn rather than reverse into it.
  if (std::fabs(bearing) > 120.f) throttle = 0.6f;
  Pedals(hands, car, throttle, steer, dt);
}

void BotDriver::DriveTo(BotHands& hands, kits::VehicleAI& car, const LaneRoutes& lanes, vec3 goal, float dt) {
  const vec3 at = car.transform().position();
  if (Flat(goal, goal_) > 5.f) {
    goal_ = goal;
    route_ = lanes.Plan(at, car.transform().forward(), goal);
    if (route_.empty()) route_.push_back(goal);
    next_ = 0;
    arrived_ = false;
  }
  // On to the next point once this one is reached, or passed by a car that
  // is already closer to the one after it.
  while (next_ + 1 < route_.size() && (Flat(at, route_[next_]) < 7.f ||
                                       Flat(at, route_[next_ + 1]) < Flat(route_[next_], route_[next_ + 1])))
    ++next_;
  if (next_ + 1 >= route_.size() && Flat(at, route_.back()) < 8.f) arrived_ = true;
  doing_ = arrived_ ? "arrive" : "lanes";
  if (arrived_) {
    hands.Axis("Vertical", 0.f);
    hands.Axis("Horizontal", 0.f);
    hands.Hold("Space", SpeedOf(car) > 5.f);
    return;
  }
  hands.Hold("Space", false);
  // A planned route that lost the car (a crash, a reset): plan again.
  if (Flat(at, route_[next_]) > 60.f) goal_ = vec3(1e9f);
  Steer(hands, car, route_[next_], 55.f, dt);
  if (doing_ == "steer") doing_ = "lanes";
}

void BotDriver::Straight(BotHands& hands, kits::VehicleAI& car, vec3 heading, float dt, bool boost) {
  hands.Hold("Left Shift", boost);
  const vec3 ahead = car.transform().position() + glm::normalize(vec3(heading.x, 0, heading.z)) * 30.f;
  const float bearing = Bearing(car, ahead);
  doing_ = "course";
  Pedals(hands, car, 1.f, std::clamp(bearing / 30.f, -1.f, 1.f), dt);
}

}  // namespace app
