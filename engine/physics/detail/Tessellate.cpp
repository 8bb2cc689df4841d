/*
 * Builds a capsule as rings of points and appends it, transformed, to flat vertex and index
 * arrays. AppendCapsule numbers its points from 0 and AppendLocalTriangles shifts those numbers,
 * so several shapes can share one mesh.
 */
#include "engine/physics/detail/Tessellate.h"

#include <cmath>

namespace engine::detail {

constexpr float kPi = 3.14159265358979f;

void AppendLocalTriangles(const glm::mat4& m, const std::vector<vec3>& local, const std::vector<int>& tris,
                          std::vector<float>& vertices, std::vector<int>& indices) {
  // Must be taken before the new vertices go in: with 30 floats held, local index 0 becomes 10.
  int base = int(vertices.size() / 3);
  for (const vec3& p : local) {
    vec3 w = vec3(m * glm::vec4(p, 1.f));
    vertices.insert(vertices.end(), {w.x, w.y, w.z});
  }
  for (int i : tris) indices.push_back(base + i);
}

void AppendCapsule(const glm::mat4& m, const vec3& centre, float r, float halfSegment, int axis,
                   std::vector<float>& vertices, std::vector<int>& indices) {
  constexpr int kRings = 8;  // per hemisphere, pole to equator
  constexpr int kSegments = 12;
  std::vector<vec3> pts;
  std::vector<int> tris;
  // Rings from the top pole to the bottom pole; the upper hemisphere sits
  // at +halfSegment, the lower at -halfSegment.
  int rings = 2 * kRings + 1;
  for (int i = 0; i <= rings; ++i) {
    // The equator is made twice: i = 8 and i = 9 both give k = 8, one ring at each end of the
    // segment, and the quads between them form the cylinder wall.
    int k = i <= kRings ? i : i - 1;
    float theta = float(k) / float(2 * kRings) * kPi;
    float y = std::cos(theta) * r + (i <= kRings ? halfSegment : -halfSegment);
    float ringR = std::sin(theta) * r;
    for (int s = 0; s < kSegments; ++s) {
      float phi = float(s) / kSegments * 2.f * kPi;
      vec3 local(std::cos(phi) * ringR, y, std::sin(phi) * ringR);
      // Both swaps are cyclic, so the triangles keep their winding on each axis.
      vec3 p = axis == 0 ? vec3(local.y, local.z, local.x) : axis == 2 ? vec3(local.z, local.x, local.y) : local;
      pts.push_back(centre + p);
    }
  }
  for (int i = 0; i < rings; ++i)
    for (int s = 0; s < kSegments; ++s) {
      int a = i * kSegments + s, b = i * kSegments + (s + 1) % kSegments;
      int c = a + kSegments, d = b + kSegments;
      tris.insert(tris.end(), {a, b, c, b, d, c});
    }
  AppendLocalTriangles(m, pts, tris, vertices, indices);
}

}  // namespace engine::detail
