#pragma once
// An axis-aligned rectangle on the ground plane (x, z), in metres. Every
// flat thing the city lays out (roads, sidewalks, lots, water) is one.
#include <algorithm>

#include <glm/vec3.hpp>

namespace content {

struct Rect {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;

  float Width() const { return maxX - minX; }
  float Depth() const { return maxZ - minZ; }
  glm::vec3 Centre(float y = 0) const { return {(minX + maxX) * 0.5f, y, (minZ + maxZ) * 0.5f}; }
  // Inclusive of the edge, so a point on a shared border counts for both.
  bool Contains(const glm::vec3& p) const {
    return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
  }
  // Touching edges do not count: lots and roads share borders by design.
  bool Overlaps(const Rect& o) const {
    return minX < o.maxX && o.minX < maxX && minZ < o.maxZ && o.minZ < maxZ;
  }
  Rect Shrunk(float by) const { return {minX + by, minZ + by, maxX - by, maxZ - by}; }
  bool Valid() const { return maxX > minX && maxZ > minZ; }
};

}  // namespace content
