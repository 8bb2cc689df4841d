#pragma once
// A box collider for the navigation tests: axis-aligned, centred on its
// object, so the tests need nothing from the physics layer.
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace navtest {

class TestBoxCollider : public engine::Collider {
 public:
  engine::vec3 size{1.f};

  void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const override {
    const engine::vec3 c = transform().position();
    const engine::vec3 a = c - size * 0.5f, b = c + size * 0.5f;
    const int base = int(vertices.size() / 3);
    const float v[] = {a.x, a.y, a.z, b.x, a.y, a.z, b.x, a.y, b.z, a.x, a.y, b.z,
                       a.x, b.y, a.z, b.x, b.y, a.z, b.x, b.y, b.z, a.x, b.y, b.z};
    vertices.insert(vertices.end(), std::begin(v), std::end(v));
    const int t[] = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                     1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    for (int i : t) indices.push_back(base + i);
  }
};

// A box in the scene, walkable on top when area >= 0.
engine::SceneObject& AddBox(engine::Scene& scene, const char* name, engine::vec3 min, engine::vec3 max, int area);

}  // namespace navtest
