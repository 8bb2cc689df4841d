/*
 * Builds the scene's road objects from the layout's nodes in two passes. The first creates an
 * object per node, and the second links them, turns them along their lane and copies the branches.
 * A last sweep picks one starting node per loop. Node index i means the same node in the layout
 * and in the network's per-node lists.
 */
#include "content/city/RoadNetworkBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "kits/vehicles/PathNode.h"

namespace content {

RoadNetwork BuildRoadNetwork(engine::Scene& scene, const CityLayout& city) {
  RoadNetwork net;
  net.root = &scene.CreateObject("Road Network");
  const size_t n = city.nodes.size();
  net.nodes.reserve(n);
  // Sized now because the second pass fills it by index; nodes and laneModes grow by push_back.
  net.branches.resize(n);
  net.laneModes.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const PathNode& src = city.nodes[i];
    auto& o = scene.CreateObject("Path Node " + std::to_string(i), &net.root->transform());
    o.transform().SetPosition(src.position);
    auto& node = o.AddComponent<kits::PathNode>();
    node.laneWidth = src.laneWidth;
    node.isJunction = !src.branches.empty();
    net.nodes.push_back(&node);
    net.laneModes.push_back(src.laneMode);
  }
  auto valid = [n](int i) { return i >= 0 && size_t(i) < n; };
  int broken = 0;
  // Needs every node to exist already: next can point forward, and a loop's last node points back
  // to its first.
  for (size_t i = 0; i < n; ++i) {
    const PathNode& src = city.nodes[i];
    kits::PathNode& node = *net.nodes[i];
    // Set both directions from the layout's own fields rather than through
    // Link, so a layout whose next and previous disagree shows up as such
    // (and is logged) instead of being silently papered over.
    if (valid(src.next)) node.next = net.nodes[size_t(src.next)];
    if (valid(src.previous)) node.previous = net.nodes[size_t(src.previous)];
    // Counts one-sided links only; an out-of-range next is left unset and not counted.
    if (valid(src.next) && city.nodes[size_t(src.next)].previous != int(i)) ++broken;
    for (int b : src.branches)
      if (valid(b)) net.branches[i].push_back(net.nodes[size_t(b)]);
    if (node.next) {
      // Flattened so nodes stay upright. Coinciding nodes keep their rotation, as a zero vector
      // cannot be normalized.
      engine::vec3 d = node.next->transform().position() - src.position;
      d.y = 0.f;
      if (glm::length(d) > 1e-4f)
        node.transform().SetRotation(engine::Mathf::LookRotation(glm::normalize(d)));
    }
  }
  if (broken > 0) engine::Log::Warning("Road network: ", broken, " nodes whose next does not point back");
  std::vector<bool> seen(size_t(city.loopCount), false);
  for (size_t i = 0; i < n; ++i) {
    const int loop = city.nodes[i].loop;
    // The lowest-indexed node of a loop wins; loop ids outside the count are skipped.
    if (loop >= 0 && loop < city.loopCount && !seen[size_t(loop)]) {
      seen[size_t(loop)] = true;
      net.loopStarts.push_back(net.nodes[i]);
    }
  }
  return net;
}

}  // namespace content
