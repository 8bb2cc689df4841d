#pragma once
// Vehicles on a lane of path nodes: the nodes through given points, and how
// far a car strays from the lane line it should keep to.
#include <algorithm>
#include <vector>

#include "kits/vehicles/PathNode.h"
#include "tests/kits/vehicles/VehicleFixture.h"

namespace vehicles_test {

class LaneFixture : public VehicleFixture {
 protected:
  std::vector<kits::PathNode*> nodes;

  // Nodes through the given points, linked in order; closed makes a loop.
  void Path(engine::Scene& s, const std::vector<engine::vec3>& points, bool closed) {
    nodes.clear();
    for (const engine::vec3& p : points) {
      auto& o = s.CreateObject("node");
      o.transform().SetPosition(p);
      nodes.push_back(&o.AddComponent<kits::PathNode>());
    }
    for (size_t i = 0; i + 1 < nodes.size(); ++i) kits::PathNode::Link(*nodes[i], *nodes[i + 1]);
    if (closed) kits::PathNode::Link(*nodes.back(), *nodes.front());
  }

  // Distance on the ground from the nearest point of the car's lane line
  // through the nodes.
  float OffLane(const kits::VehicleAI& ai) const {
    float best = 1e9f;
    engine::vec3 p = ai.transform().position();
    p.y = 0;
    for (kits::PathNode* n : nodes) {
      if (!n->next) continue;
      const engine::vec3 off = ai.LaneOffset(*n, *n->next);
      engine::vec3 a = n->transform().position() + off, b = n->next->transform().position() + off;
      a.y = b.y = 0;
      const engine::vec3 d = b - a;
      const float t = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.f, 1.f);
      best = std::min(best, glm::length(p - (a + d * t)));
    }
    return best;
  }
};

}  // namespace vehicles_test
