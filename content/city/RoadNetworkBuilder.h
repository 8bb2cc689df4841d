#pragma once
// Turns the city layout's traffic nodes into the vehicle kit's PathNode
// objects, one per layout node, linked exactly as the layout links them.
#include <vector>

#include "content/city/CityLayout.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace kits {
class PathNode;
}

namespace content {

struct RoadNetwork {
  engine::SceneObject* root = nullptr;  // parent of every node object
  // Index i is the layout's node i.
  std::vector<kits::PathNode*> nodes;
  // The layout's straight-on choices at each node (intersections); the kit's
  // node has no field for them, so traffic that wants them looks here.
  std::vector<std::vector<kits::PathNode*>> branches;
  // The layout's lane mode per node (the kit's car picks its own).
  std::vector<content::LaneMode> laneModes;
  // The first node of every loop, in loop order.
  std::vector<kits::PathNode*> loopStarts;
};

// Node objects sit on the lane centres (the layout's positions) and face
// along their lane. A node with branches is marked as a junction.
RoadNetwork BuildRoadNetwork(engine::Scene& scene, const CityLayout& city);

}  // namespace content
