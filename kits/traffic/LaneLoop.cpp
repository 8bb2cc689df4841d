/*
 * Builds a lane in stages: work out the positions, create a PathNode object at each, link them,
 * then turn them along the lane. Turning comes last because it reads the links. RectangleLoop
 * makes corner points that suit a closed lane.
 */
#include "kits/traffic/LaneLoop.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "kits/vehicles/PathNode.h"

namespace kits {

std::vector<PathNode*> BuildLaneLoop(engine::Scene& scene, const std::vector<engine::vec3>& points,
                                     const LaneLoopSettings& settings, engine::Transform* parent) {
  std::vector<PathNode*> nodes;
  if (points.size() < 2) return nodes;
  std::vector<engine::vec3> at;
  // A closed lane has one more leg, from the last point back to the first.
  const size_t legs = settings.closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < legs; ++i) {
    const engine::vec3 a = points[i], b = points[(i + 1) % points.size()];
    const int steps =
        settings.spacing > 0.f ? std::max(1, int(std::ceil(glm::distance(a, b) / settings.spacing))) : 1;
    // Stops short of b, which the next leg adds as its own start. A 10 metre leg with spacing 4
    // takes 3 steps, with nodes at 0, 3.33 and 6.67.
    for (int k = 0; k < steps; ++k) at.push_back(a + (b - a) * (float(k) / float(steps)));
  }
  // No leg starts at an open lane's last point, so it is added here.
  if (!settings.closed) at.push_back(points.back());

  nodes.reserve(at.size());
  for (size_t i = 0; i < at.size(); ++i) {
    auto& o = scene.CreateObject(settings.name + " " + std::to_string(i), parent);
    o.transform().SetPosition(at[i]);
    auto& n = o.AddComponent<PathNode>();
    n.laneWidth = settings.laneWidth;
    nodes.push_back(&n);
  }
  for (size_t i = 0; i + 1 < nodes.size(); ++i) PathNode::Link(*nodes[i], *nodes[i + 1]);
  if (settings.closed) PathNode::Link(*nodes.back(), *nodes.front());
  // Each node faces along its lane, so whatever spawns on it knows the way.
  for (PathNode* n : nodes) {
    // The end of an open lane has no next node and keeps the direction it was reached from.
    PathNode* to = n->next ? n->next.get() : nullptr;
    const engine::vec3 from = n->transform().position();
    engine::vec3 d = to ? to->transform().position() - from : from - n->previous->transform().position();
    d.y = 0.f;
    // Nodes that coincide on the ground plane give no direction to normalize, so the rotation is
    // left alone.
    if (glm::length(d) > 1e-4f) n->transform().SetRotation(engine::Mathf::LookRotation(glm::normalize(d)));
  }
  return nodes;
}

std::vector<engine::vec3> RectangleLoop(const engine::vec3& c, float sizeX, float sizeZ) {
  const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  // +z is forward and +x right: driving -x -> +z keeps the centre on the right.
  return {c + engine::vec3(-hx, 0, -hz), c + engine::vec3(-hx, 0, hz), c + engine::vec3(hx, 0, hz),
          c + engine::vec3(hx, 0, -hz)};
}

}  // namespace kits
