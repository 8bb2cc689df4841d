/*
 * Looks up points in a finished CityLayout without changing it. BlockAt computes its answer from
 * the grid's pitch and relies on LayStreets storing blocks row by row; the other lookups scan the
 * layout's lists.
 */
#include "content/city/CityQueries.h"

#include <cmath>
#include <limits>

namespace content {

int BlockAt(const CityLayout& city, const glm::vec3& p) {
  const CityTuning& t = city.tuning;
  const float road = t.RoadWidth();
  // Block 0 starts one road in from the street edge. With a 7 m road and 71 m pitch, 80 m in gives
  // 73 / 71 = 1.03, column 1.
  const float u = (p.x - city.streets.minX - road) / t.Pitch();
  const float v = (p.z - city.streets.minZ - road) / t.Pitch();
  // Tested before the cast, which would truncate -0.5 to 0.
  if (u < 0 || v < 0) return -1;
  const int bx = static_cast<int>(u), bz = static_cast<int>(v);
  if (bx >= t.blocksX || bz >= t.blocksZ) return -1;
  const int index = bz * t.blocksX + bx;
  // A pitch cell also holds the road beyond its block, so the area decides.
  return city.blocks[index].area.Contains(p) ? index : -1;
}

int NearestRoadNode(const CityLayout& city, const glm::vec3& p) {
  int best = -1;
  float bestD = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(city.nodes.size()); ++i) {
    const glm::vec3& q = city.nodes[i].position;
    const float d = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
    // On a tie the lower index stays.
    if (d < bestD) bestD = d, best = i;
  }
  return best;
}

bool IsOnRoad(const CityLayout& city, const glm::vec3& p) {
  for (const auto& r : city.roads)
    if (r.area.Contains(p)) return true;
  for (const auto& i : city.intersections)
    if (i.area.Contains(p)) return true;
  return false;
}

bool IsOnSidewalk(const CityLayout& city, const glm::vec3& p) {
  for (const auto& s : city.sidewalks)
    if (s.Contains(p)) return true;
  return false;
}

bool IsInBuilding(const CityLayout& city, const glm::vec3& p) {
  for (const auto& b : city.buildings)
    if (b.footprint.Contains(p)) return true;
  return false;
}

const WaterVolume* WaterAt(const CityLayout& city, const glm::vec3& p) {
  const WaterVolume* found = nullptr;
  for (const auto& w : city.water)
    if (w.area.Contains(p) && (!found || w.bottomY < found->bottomY)) found = &w;
  return found;
}

}  // namespace content
