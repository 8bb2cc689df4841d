#pragma once
// A built navigation mesh: tiles of convex polygons over the walkable
// ground, with the queries the game asks of it. Owned by a NavWorld (or a
// test); no Detour type shows through.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

namespace NavAreas {
inline constexpr int kWalkable = 0;
inline constexpr int kAllAreas = -1;  // as a mask: every area
inline constexpr int Mask(int area) { return 1 << area; }
}  // namespace NavAreas

struct NavMeshHit {
  vec3 position{0.f};
  float distance = Mathf::Infinity;
  int mask = 0;  // the area bit of the polygon hit
  bool hit = false;
};

class NavMesh {
 public:
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Nearest point on the mesh within maxDistance of point, on a polygon
  // whose area is in areaMask.
  bool SamplePosition(const vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) const;
  // A random point reachable from near center, no farther than radius from
  // it (straight line). False when center is off the mesh.
  bool RandomPointAround(const vec3& center, float radius, vec3& result, int areaMask = NavAreas::kAllAreas) const;
  // Corner points of the shortest path; false when either end is off the
  // mesh. A partial path (goal unreachable) ends at the closest point.
  bool CalculatePath(const vec3& from, const vec3& to, std::vector<vec3>& corners,
                     int areaMask = NavAreas::kAllAreas) const;

  int tileCount() const;
  int polygonCount() const;  // live ones, not counting cut-off islands
  // Total area of the walkable polygons, square metres.
  float walkableArea() const;

  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
