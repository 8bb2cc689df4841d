#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule whose total height (caps included) runs along direction:
// 0 = x, 1 = y, 2 = z.
class CapsuleCollider : public Collider {
 public:
  vec3 center{0.f};
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;

  void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const override;
  void BuildShape(detail::BuiltShape& out, const vec3& scale) const override;
  vec3 ShapeCenter() const override { return center; }

 protected:
  void LocalBounds(vec3& min, vec3& max) const override;
};

}  // namespace engine
