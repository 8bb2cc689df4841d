/*
 * Gives a box as local bounds, a Bullet shape and twelve world triangles. The triangles start from
 * LocalBounds, so they follow center and size as the bounds do.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletTypes.h"
#include "engine/physics/detail/Tessellate.h"

namespace engine {

void BoxCollider::LocalBounds(vec3& min, vec3& max) const {
  min = center - size * 0.5f;
  max = center + size * 0.5f;
}

void BoxCollider::BuildShape(detail::BuiltShape& out, const vec3& scale) const {
  // Bullet takes half extents, and abs keeps a mirrored scale from making them negative: size 2 at
  // scale -3 gives 3.
  out.shape = std::make_unique<btBoxShape>(detail::ToBt(glm::abs(size * scale) * 0.5f));
}

void BoxCollider::AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const {
  vec3 lo, hi;
  LocalBounds(lo, hi);
  std::vector<vec3> pts;
  // Bits 0, 1 and 2 of i pick hi over lo in x, y and z, so corner 5 is (hi.x, lo.y, hi.z). kTris
  // depends on this numbering.
  for (int i = 0; i < 8; ++i) pts.emplace_back((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
  // Outward-facing (counter-clockwise seen from outside) faces.
  static const std::vector<int> kTris = {0, 2, 1, 1, 2, 3,   // -z
                                         4, 5, 6, 5, 7, 6,   // +z
                                         0, 1, 4, 1, 5, 4,   // -y
                                         2, 6, 3, 3, 6, 7,   // +y
                                         0, 4, 2, 2, 4, 6,   // -x
                                         1, 3, 5, 3, 7, 5};  // +x
  detail::AppendLocalTriangles(transform().localToWorldMatrix(), pts, kTris, vertices, indices);
}

}  // namespace engine
