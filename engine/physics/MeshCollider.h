#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh in the object's local frame: city blocks, ramps,
// terrain. Meant for colliders without a rigid body; on a moving body use
// convex colliders.
class MeshCollider : public Collider {
 public:
  std::vector<vec3> vertices;
  std::vector<int> indices;  // three per triangle

  void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const override;
  void BuildShape(detail::BuiltShape& out, const vec3& scale) const override;

 protected:
  void LocalBounds(vec3& min, vec3& max) const override;
};

}  // namespace engine
