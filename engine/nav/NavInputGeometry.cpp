/*
 * Collects triangles into one flat mesh with an area value per triangle; the box and quad helpers
 * build a small local mesh and pass it through Append.
 */
#include "engine/nav/NavInputGeometry.h"

#include <cassert>

namespace engine {

void NavInputGeometry::Append(const std::vector<float>& verts, const std::vector<int>& tris, int area) {
  assert(verts.size() % 3 == 0 && tris.size() % 3 == 0);
  assert(area >= -1 && area < 16);
  // Must be taken before the new vertices go in. Incoming indices count from 0 in their own list,
  // so with 8 vertices already held, index 2 is stored as 10.
  const int base = int(vertices.size() / 3);
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  for (int i : tris) {
    assert(i >= 0 && size_t(i) < verts.size() / 3);
    indices.push_back(base + i);
  }
  areas.insert(areas.end(), tris.size() / 3, int8_t(area));
}

void NavInputGeometry::AddBox(const vec3& a, const vec3& b, int area) {
  const std::vector<float> v = {a.x, a.y, a.z, b.x, a.y, a.z, b.x, a.y, b.z, a.x, a.y, b.z,
                                a.x, b.y, a.z, b.x, b.y, a.z, b.x, b.y, b.z, a.x, b.y, b.z};
  // Counter-clockwise seen from outside, so the top faces up.
  const std::vector<int> t = {0, 1, 2, 0, 2, 3,  4, 6, 5, 4, 7, 6,  0, 4, 5, 0, 5, 1,
                              1, 5, 6, 1, 6, 2,  2, 6, 7, 2, 7, 3,  3, 7, 4, 3, 4, 0};
  Append(v, t, area);
}

void NavInputGeometry::AddQuad(const vec3& a, const vec3& b, int area) {
  const float y = a.y;
  const std::vector<float> v = {a.x, y, a.z, b.x, y, a.z, b.x, y, b.z, a.x, y, b.z};
  // This order faces up when a has the smaller x and z; b.y is not used.
  const std::vector<int> t = {0, 2, 1, 0, 3, 2};
  Append(v, t, area);
}

}  // namespace engine
