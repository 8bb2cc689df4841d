/*
 * A box given by its middle and full edge lengths, both in the object's unscaled frame; after
 * changing either while enabled, call Refresh().
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  vec3 center{0.f};
  vec3 size{1.f};

  void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const override;
  void BuildShape(detail::BuiltShape& out, const vec3& scale) const override;
  vec3 ShapeCenter() const override { return center; }

 protected:
  void LocalBounds(vec3& min, vec3& max) const override;
};

}  // namespace engine
