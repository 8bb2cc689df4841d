#pragma once
// Lays a lane out of plain points: one PathNode object per point, linked
// next/previous in order (and last back to first for a loop). For tests and
// small scenes; the city lays its network from its own layout.
#include <string>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace kits {

class PathNode;

struct LaneLoopSettings {
  float laneWidth = 3.5f;
  // When above 0, long stretches get extra nodes at most this far apart, so
  // a follower never cuts a corner by much and spawns have places to land.
  float spacing = 0.f;
  bool closed = true;
  std::string name = "Lane Node";
};

// The nodes in driving order. Fewer than two points make no lane.
std::vector<PathNode*> BuildLaneLoop(engine::Scene& scene, const std::vector<engine::vec3>& points,
                                     const LaneLoopSettings& settings = {},
                                     engine::Transform* parent = nullptr);

// The four corners of a rectangle on the ground, in the order a car drives
// them with the rectangle's inside on its right (right-hand traffic around
// a block), starting at the min-x, min-z corner.
std::vector<engine::vec3> RectangleLoop(const engine::vec3& centre, float sizeX, float sizeZ);

}  // namespace kits
