/*
 * Gives a sphere as unscaled local bounds, a scaled library shape and world-space triangles.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletTypes.h"
#include "engine/physics/detail/Tessellate.h"

namespace engine {

void SphereCollider::LocalBounds(vec3& min, vec3& max) const {
  min = center - vec3(radius);
  max = center + vec3(radius);
}

void SphereCollider::BuildShape(detail::BuiltShape& out, const vec3& scale) const {
  vec3 s = glm::abs(scale);
  // A library sphere has a single radius, so the largest axis wins: radius 0.5 under scale (1, -3,
  // 2) becomes 1.5.
  out.shape = std::make_unique<btSphereShape>(radius * std::max(s.x, std::max(s.y, s.z)));
}

void SphereCollider::AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const {
  detail::AppendCapsule(transform().localToWorldMatrix(), center, radius, 0.f, 1, vertices, indices);
}

}  // namespace engine
