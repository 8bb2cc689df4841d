/*
 * Builds bounds, a static Bullet triangle mesh and world triangles from the collider's vertex and
 * index lists.
 */
#include "engine/physics/MeshCollider.h"

#include <cassert>

#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletTypes.h"
#include "engine/physics/detail/Tessellate.h"

namespace engine {

void MeshCollider::LocalBounds(vec3& min, vec3& max) const {
  // Starts inside out so the first vertex replaces both ends; an empty list would leave it so,
  // hence the zero box below.
  min = vec3(std::numeric_limits<float>::max());
  max = -min;
  for (const vec3& v : vertices) {
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
  if (vertices.empty()) min = max = vec3(0.f);
}

void MeshCollider::BuildShape(detail::BuiltShape& out, const vec3& scale) const {
  assert(indices.size() % 3 == 0 && "a mesh collider needs three indices per triangle");
  if (indices.empty()) {
    out.shape = std::make_unique<btEmptyShape>();
    return;
  }
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  // With asserts compiled out, an incomplete last triangle is skipped: 7 indices give two
  // triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (int k = 0; k < 3; ++k) assert(indices[i + size_t(k)] >= 0 && size_t(indices[i + size_t(k)]) < vertices.size());
    mesh->addTriangle(detail::ToBt(vertices[size_t(indices[i])] * scale),
                      detail::ToBt(vertices[size_t(indices[i + 1])] * scale),
                      detail::ToBt(vertices[size_t(indices[i + 2])] * scale));
  }
  out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  // The Bullet shape keeps only a raw pointer to the mesh, so out must own the mesh for as long as
  // the shape lives. Moving the unique_ptr leaves its address unchanged.
  out.mesh = std::move(mesh);
}

void MeshCollider::AppendWorldTriangles(std::vector<float>& outVertices, std::vector<int>& outIndices) const {
  detail::AppendLocalTriangles(transform().localToWorldMatrix(), vertices, indices, outVertices, outIndices);
}

}  // namespace engine
