#pragma once
// A point of the road network that traffic drives along. Nodes link forward
// (next) and back (previous) along one direction of travel; a two-lane road
// is two chains running opposite ways. Content lays the network out; the
// race reads it for its checkpoints.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits {

class VehicleAI;

// Which part of its road a vehicle keeps to between nodes.
enum class LaneMode : int { Centre = 1, Right = 2, Left = 3 };

class PathNode : public engine::Component {
 public:
  engine::Ref<PathNode> next;
  engine::Ref<PathNode> previous;
  // Width of the lane the node sits in; a car in Right or Left mode offsets
  // itself by a share of it.
  float laneWidth = 3.5f;
  // Cars slow down approaching a node with this set (a junction).
  bool isJunction = false;
  // The traffic cars on the stretch from this node to the next, kept by
  // the cars themselves: a car finds the one ahead by looking here and at
  // the next nodes, not at every car of the city.
  std::vector<VehicleAI*> onLane;

  // Links a -> b both ways.
  static void Link(PathNode& a, PathNode& b) {
    a.next = &b;
    b.previous = &a;
  }
};

}  // namespace kits
