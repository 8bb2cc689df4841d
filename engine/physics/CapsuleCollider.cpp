/*
 * Turns a capsule's radius, total height and direction into bounds, a Bullet shape and triangles,
 * treating a height below the diameter as a sphere.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletTypes.h"
#include "engine/physics/detail/Tessellate.h"

namespace engine {

namespace {
// Half the straight part between the cap centres: radius 0.5 and height 2 give 0.5.
float HalfSegment(float radius, float height) { return std::max(0.f, height * 0.5f - radius); }
}  // namespace

void CapsuleCollider::LocalBounds(vec3& min, vec3& max) const {
  assert(direction >= 0 && direction < 3);
  vec3 ext(radius);
  ext[direction] = std::max(radius, height * 0.5f);
  min = center - ext;
  max = center + ext;
}

void CapsuleCollider::BuildShape(detail::BuiltShape& out, const vec3& scale) const {
  assert(direction >= 0 && direction < 3);
  vec3 s = glm::abs(scale);
  float along = s[direction];
  // A capsule has one radius, so the larger of the two cross scales sets it; for direction 1 these
  // are z and x.
  float across = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
  float r = radius * across;
  // Bullet wants the length between cap centres, so both caps come off after scaling: height 2,
  // radius 0.5 and scale 1 give 1.
  float segment = 2.f * std::max(0.f, height * along * 0.5f - r);
  if (direction == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, segment);
  else if (direction == 2) out.shape = std::make_unique<btCapsuleShapeZ>(r, segment);
  else out.shape = std::make_unique<btCapsuleShape>(r, segment);
}

void CapsuleCollider::AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const {
  detail::AppendCapsule(transform().localToWorldMatrix(), center, radius, HalfSegment(radius, height), direction,
                        vertices, indices);
}

}  // namespace engine
