#pragma once
// The triangles a navigation mesh is built from, in world space. Every
// triangle blocks; only those flagged walkable can become floor, so a roof or
// the floor sealed inside a building never turns into somewhere to stand.
#include <cstdint>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

struct NavInputGeometry {
  std::vector<float> vertices;  // xyz triples
  std::vector<int> indices;     // three per triangle
  // Per triangle: -1 blocks only, 0..15 the walkable area it gives.
  std::vector<int8_t> areas;

  size_t triangleCount() const { return indices.size() / 3; }

  // Appends triangles from a collider-style soup (indices relative to the
  // vertices passed in), all with the same area.
  void Append(const std::vector<float>& verts, const std::vector<int>& tris, int area);
  // An axis-aligned box: a building when area is -1, a raised deck otherwise.
  void AddBox(const vec3& min, const vec3& max, int area);
  // A flat rectangle facing up at height y.
  void AddQuad(const vec3& min, const vec3& max, int area);
};

}  // namespace engine
