#pragma once
// Engine-internal: rough triangle surfaces of round colliders, for the
// navigation mesh (which only needs their footprint and height).
#include <vector>

#include "engine/core/Mathf.h"

namespace engine::detail {

// A capsule of radius r whose cap centres sit at centre +- halfSegment along
// axis (0, 1, 2); halfSegment 0 gives a sphere. Local frame, then m applied.
void AppendCapsule(const glm::mat4& m, const vec3& centre, float r, float halfSegment, int axis,
                   std::vector<float>& vertices, std::vector<int>& indices);

void AppendLocalTriangles(const glm::mat4& m, const std::vector<vec3>& local, const std::vector<int>& tris,
                          std::vector<float>& vertices, std::vector<int>& indices);

}  // namespace engine::detail
