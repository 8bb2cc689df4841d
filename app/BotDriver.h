#pragma once
// The bot at the wheel: steers the car it sits in toward a point, along a
// planned lane route, or straight down a course, with the throttle a driver
// would use (slower into turns), and backs out when it is stuck against
// something. It only pushes the "Horizontal" and "Vertical" sticks and the
// handbrake and reset keys.
#include <string>
#include <vector>

#include "app/BotHands.h"
#include "app/LaneRoutes.h"
#include "engine/core/Mathf.h"

namespace kits {
class VehicleAI;
}

namespace app {

class BotDriver {
 public:
  void Reset();
  // Toward `goal` along the lanes; a new goal plans a new route.
  void DriveTo(BotHands& hands, kits::VehicleAI& car, const LaneRoutes& lanes, engine::vec3 goal, float dt);
  // At `point` directly (a race's next checkpoint).
  void Steer(BotHands& hands, kits::VehicleAI& car, engine::vec3 point, float cruiseKmh, float dt);
  // Flat out along `heading` (a stunt course, a ramp's roll-in), with the
  // power shift held on the ground if `boost`.
  void Straight(BotHands& hands, kits::VehicleAI& car, engine::vec3 heading, float dt, bool boost = false);
  bool arrived() const { return arrived_; }
  const std::string& doing() const { return doing_; }

 private:
  // The stick for the throttle once the unstick manoeuvre has had its say.
  void Pedals(BotHands& hands, kits::VehicleAI& car, float throttle, float steer, float dt);
  std::vector<engine::vec3> route_;
  size_t next_ = 0;
  engine::vec3 goal_{1e9f};
  bool arrived_ = false;
  float stuckFor_ = 0, reverseFor_ = 0, sinceReverse_ = 100.f;
  int reversals_ = 0;
  float reverseSteer_ = 0;
  // Progress over a few seconds: a car rocking against a wall shows speed
  // but goes nowhere.
  float windowFor_ = 0;
  engine::vec3 windowFrom_{0};
  std::string doing_ = "drive";
};

}  // namespace app
