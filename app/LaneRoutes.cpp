/*
 * Turns the scene's path nodes into a directed graph and finds driving routes over it. Build fills
 * three arrays that share one index: position, direction of travel and the points a car may go on
 * to. Plan picks a start and a goal with Nearest, runs a shortest-path search over those links and
 * returns positions. Until Build has found lanes, Plan returns an empty route and PointAt the
 * origin.
 */
#include "app/LaneRoutes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "kits/vehicles/PathNode.h"

namespace app {
namespace {

using engine::vec3;

// Drops the height and scales to length one. A vector with almost no horizontal part gives zero
// instead of a division by zero, and so scores 0 in later dot products.
vec3 Flat(vec3 v) {
  v.y = 0;
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : vec3(0);
}

// How far a turn across a crossing may reach: a crossing is two lanes wide
// each way plus its corners.
constexpr float kTurnReach = 18.f;

}  // namespace

void LaneRoutes::Build(engine::Scene& scene) {
  if (!points_.empty()) return;
  std::vector<kits::PathNode*> nodes = scene.FindObjectsOfType<kits::PathNode>();
  std::unordered_map<const kits::PathNode*, int> index;
  for (size_t i = 0; i < nodes.size(); ++i) index[nodes[i]] = int(i);
  points_.resize(nodes.size());
  along_.resize(nodes.size());
  next_.assign(nodes.size(), {});
  for (size_t i = 0; i < nodes.size(); ++i) {
    points_[i] = nodes[i]->transform().position();
    const kits::PathNode* n = nodes[i]->next.get();
    vec3 dir = n ? n->transform().position() - points_[i] : nodes[i]->transform().forward();
    // A next node almost on top of this one gives no usable direction, so the node's own facing
    // stands in.
    if (glm::length(Flat(dir)) < 0.5f) dir = nodes[i]->transform().forward();
    along_[i] = Flat(dir);
    if (n && index.count(n)) next_[i].push_back(index[n]);
  }
  // The turns: a grid of cells so the search stays near each point.
  const float cell = kTurnReach;
  std::unordered_map<long long, std::vector<int>> grid;
  auto key = [cell](vec3 p) {
    return (long long)std::floor(p.x / cell) * 1000003LL + (long long)std::floor(p.z / cell);
  };
  for (size_t i = 0; i < points_.size(); ++i) grid[key(points_[i])].push_back(int(i));
  for (size_t a = 0; a < points_.size(); ++a) {
    // Cells are as wide as the longest turn, so the nine around a point hold every candidate.
    const int cx = int(std::floor(points_[a].x / cell)), cz = int(std::floor(points_[a].z / cell));
    for (int dx = -1; dx <= 1; ++dx)
      for (int dz = -1; dz <= 1; ++dz) {
        auto it = grid.find((long long)(cx + dx) * 1000003LL + (long long)(cz + dz));
        if (it == grid.end()) continue;
        for (int b : it->second) {
          if (b == int(a)) continue;
          const vec3 d = points_[b] - points_[a];
          const float dist = glm::length(vec3(d.x, 0, d.z));
          if (dist < 3.f || dist > kTurnReach || std::fabs(d.y) > 3.f) continue;
          const vec3 dir = d / dist;
          // Both lanes must point within about 78 degrees of the line between them. The next test
          // then allows a right-angle turn (dot 0) but drops an opposite lane (dot -1).
          if (glm::dot(along_[a], dir) < 0.2f || glm::dot(along_[b], dir) < 0.2f) continue;
          if (glm::dot(along_[a], along_[b]) < -0.3f) continue;
          if (std::find(next_[a].begin(), next_[a].end(), b) == next_[a].end()) next_[a].push_back(b);
        }
      }
  }
}

int LaneRoutes::Nearest(vec3 at, vec3 heading, bool ahead) const {
  int best = -1;
  float bestCost = std::numeric_limits<float>::infinity();
  const vec3 h = Flat(heading);
  for (size_t i = 0; i < points_.size(); ++i) {
    const vec3 d = points_[i] - at;
    float cost = glm::length(vec3(d.x, 0, d.z));
    // The penalties are in distance units: a point 5 ahead on an oncoming lane costs 45 and loses
    // to one 30 ahead running the car's way.
    if (ahead) {
      // A lane running the car's way, in front of it, is worth a detour.
      if (glm::dot(along_[i], h) < 0.3f) cost += 40.f;
      if (glm::dot(Flat(d), h) < 0.f) cost += 15.f;
    }
    if (cost < bestCost) bestCost = cost, best = int(i);
  }
  return best;
}

std::vector<vec3> LaneRoutes::Plan(vec3 from, vec3 heading, vec3 to) const {
  std::vector<vec3> route;
  if (points_.empty()) return route;
  const int start = Nearest(from, heading, true);
  int goal = Nearest(to, vec3(0), false);
  // Any lane passing close by the destination will do, whichever way it
  // runs: the nearest point alone may be on the far side of the road.
  std::vector<char> near(points_.size(), 0);
  for (size_t i = 0; i < points_.size(); ++i)
    near[i] = glm::length(vec3(points_[i].x - to.x, 0, points_[i].z - to.z)) < 15.f;
  // The nearest point counts as a goal whatever its distance, so a destination 15 or more from all
  // lanes still has one.
  near[size_t(goal)] = 1;
  std::vector<float> cost(points_.size(), std::numeric_limits<float>::infinity());
  std::vector<int> came(points_.size(), -1);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  cost[size_t(start)] = 0;
  open.push({0.f, start});
  while (!open.empty()) {
    auto [c, n] = open.top();
    open.pop();
    // Points leave the queue cheapest first, so the first one near the destination ends the
    // cheapest route to it.
    if (near[size_t(n)]) {
      goal = n;
      break;
    }
    // A point is pushed again whenever a cheaper way to it is found; its older, dearer entries are
    // skipped here.
    if (c > cost[size_t(n)]) continue;
    for (int m : next_[size_t(n)]) {
      const float step = c + glm::length(points_[size_t(m)] - points_[size_t(n)]);
      if (step < cost[size_t(m)]) cost[size_t(m)] = step, came[size_t(m)] = n, open.push({step, m});
    }
  }
  if (std::isfinite(cost[size_t(goal)]))
    for (int n = goal; n != -1; n = came[size_t(n)]) route.push_back(points_[size_t(n)]);
  else
    route.push_back(points_[size_t(start)]);  // no way through: at least onto a lane
  std::reverse(route.begin(), route.end());
  route.push_back(to);
  return route;
}

vec3 LaneRoutes::PointAt(float pick) const {
  if (points_.empty()) return vec3(0);
  // A pick of 1 would index one past the end, so it is held to the last point.
  const size_t i = std::min(points_.size() - 1, size_t(pick * float(points_.size())));
  return points_[i];
}

}  // namespace app
