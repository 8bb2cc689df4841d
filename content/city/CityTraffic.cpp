// Traffic path nodes. Every block is circled by the lane next to it, with
// the block on the driver's right (right-hand traffic), turning in the
// intersections; the outer lane of the outer roads circles the whole city
// the other way. Together the loops use every lane of every road once, in
// its own direction. At each corner a car may instead go straight on into
// the neighbouring block's loop.
#include <array>
#include <cmath>

#include "content/city/CitySteps.h"

namespace content {
namespace {

// Right of travel when facing `dir` on the ground: facing +z it is +x.
glm::vec3 LeftOf(const glm::vec3& d) { return {-d.z, 0, d.x}; }

// Appends a closed loop through `corners`; returns the node id of each corner.
std::array<int, 4> AddLoop(CityLayout& city, const std::array<glm::vec3, 4>& corners) {
  const CityTuning& t = city.tuning;
  const int loop = city.loopCount++;
  const int first = static_cast<int>(city.nodes.size());
  std::array<int, 4> ids{};
  for (int c = 0; c < 4; ++c) {
    const glm::vec3 a = corners[c];
    const glm::vec3 b = corners[(c + 1) % 4];
    const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / t.nodeSpacing)));
    const glm::vec3 dir = (b - a) / length;
    ids[c] = static_cast<int>(city.nodes.size());
    for (int k = 0; k < steps; ++k) {
      PathNode n;
      n.position = a + (b - a) * (static_cast<float>(k) / steps);
      n.roadCentre = n.position + LeftOf(dir) * (t.laneWidth * 0.5f);
      n.laneWidth = t.laneWidth;
      n.laneMode = LaneMode::Right;
      n.loop = loop;
      city.nodes.push_back(n);
    }
  }
  const int last = static_cast<int>(city.nodes.size()) - 1;
  for (int i = first; i <= last; ++i) {
    city.nodes[i].next = i == last ? first : i + 1;
    city.nodes[i].previous = i == first ? last : i - 1;
  }
  return ids;
}

}  // namespace

void LayTraffic(CityLayout& city) {
  const CityTuning& t = city.tuning;
  const float h = t.laneWidth * 0.5f;
  enum { SE, SW, NW, NE };
  std::vector<std::array<int, 4>> corners;
  for (const Block& b : city.blocks) {
    const Rect r = b.area.Shrunk(-h);
    corners.push_back(AddLoop(city, {{{r.maxX, 0, r.minZ}, {r.minX, 0, r.minZ}, {r.minX, 0, r.maxZ}, {r.maxX, 0, r.maxZ}}}));
  }
  const Rect outer = city.streets.Shrunk(h);
  AddLoop(city, {{{outer.maxX, 0, outer.minZ}, {outer.maxX, 0, outer.maxZ}, {outer.minX, 0, outer.maxZ}, {outer.minX, 0, outer.minZ}}});

  auto at = [&](int bx, int bz) -> const std::array<int, 4>& { return corners[bz * t.blocksX + bx]; };
  for (int bz = 0; bz < t.blocksZ; ++bz) {
    for (int bx = 0; bx < t.blocksX; ++bx) {
      const auto& c = at(bx, bz);
      if (bx > 0) city.nodes[c[SW]].branches.push_back(at(bx - 1, bz)[SE]);
      if (bz + 1 < t.blocksZ) city.nodes[c[NW]].branches.push_back(at(bx, bz + 1)[SW]);
      if (bx + 1 < t.blocksX) city.nodes[c[NE]].branches.push_back(at(bx + 1, bz)[NW]);
      if (bz > 0) city.nodes[c[SE]].branches.push_back(at(bx, bz - 1)[NE]);
    }
  }
}

}  // namespace content
