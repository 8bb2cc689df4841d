#pragma once
// A light, kinematic traffic mover: glides along the path nodes at a
// cruising speed, turns smoothly toward the next node and slows to a stop
// behind another follower ahead of it. No physics; it is what far traffic,
// benchmarks and scenes without the full vehicle AI drive with.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits {

class PathNode;

class PathFollower : public engine::Component {
 public:
  engine::Ref<PathNode> target;  // the node it drives to
  float cruiseSpeed = 10.f;      // m/s
  float acceleration = 4.f;      // m/s^2, also the gentle brake
  float brakeDeceleration = 12.f;
  float arriveRadius = 1.5f;     // a node this close counts as reached
  float turnRate = 180.f;        // degrees/s toward the heading
  // Stop this far behind the follower ahead (centre to centre), start
  // slowing at sensingDistance.
  float stopGap = 6.f;
  float sensingDistance = 16.f;

  float speed() const { return speed_; }
  bool blocked() const { return blocked_; }
  // Nodes reached since it started, for tests and the bench.
  int nodesReached() const { return reached_; }

  static const std::vector<PathFollower*>& All();

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  // Distance to the nearest follower in front, within the sensing cone.
  float GapAhead() const;

  float speed_ = 0.f;
  bool blocked_ = false;
  int reached_ = 0;
};

}  // namespace kits
