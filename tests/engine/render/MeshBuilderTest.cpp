// Every procedural mesh must be wound so its faces point the way its
// normals do: the renderer culls back faces, so a builder with a flipped
// face shows a hole on screen.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Mesh.h"

namespace {

using engine::render::Mesh;
using engine::vec3;

TEST(MeshBuilderTest, EveryBuilderIsWoundOutwardWithValidIndices) {
  const std::pair<const char*, std::function<std::shared_ptr<Mesh>()>> builders[] = {
      {"box", [] { return Mesh::Box(vec3(1, 2, 3)); }},
      {"sphere", [] { return Mesh::Sphere(0.5f, 12); }},
      {"capsule", [] { return Mesh::Capsule(0.4f, 2.0f, 10); }},
      {"cylinder", [] { return Mesh::Cylinder(0.5f, 1.0f, 16); }},
      {"plane", [] { return Mesh::Plane({4, 6}); }},
      {"ramp", [] { return Mesh::Ramp({4, 1, 6}); }},
      {"car", [] { return Mesh::Car(); }},
      {"person", [] { return Mesh::Person(); }},
      {"tree", [] { return Mesh::Tree(); }},
      {"street lamp", [] { return Mesh::StreetLamp(); }},
  };
  for (auto& [name, build] : builders) {
    auto m = build();
    ASSERT_GT(m->triangleCount(), 0u) << name;
    ASSERT_EQ(m->indices.size() % 3, 0u) << name;
    int inward = 0;
    for (size_t i = 0; i < m->indices.size(); i += 3) {
      for (int k = 0; k < 3; ++k) ASSERT_LT(m->indices[i + k], m->vertices.size()) << name;
      const auto &a = m->vertices[m->indices[i]], &b = m->vertices[m->indices[i + 1]], &c = m->vertices[m->indices[i + 2]];
      vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(face) < 1e-9f) continue;  // the poles of a sphere
      if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << name << " has faces wound against their normals";
  }
}

TEST(MeshBuilderTest, BuildersHaveTheSizeAskedFor) {
  vec3 lo, hi;
  Mesh::Box(vec3(1, 2, 3))->Bounds(lo, hi);
  EXPECT_EQ(hi - lo, vec3(1, 2, 3));
  Mesh::Capsule(0.5f, 3.0f)->Bounds(lo, hi);
  EXPECT_NEAR(hi.y - lo.y, 3.0f, 1e-4f);
  EXPECT_NEAR(hi.x - lo.x, 1.0f, 1e-4f);
  Mesh::Ramp({4, 1, 6})->Bounds(lo, hi);
  EXPECT_EQ(lo, vec3(-2, 0, -3));
  EXPECT_EQ(hi, vec3(2, 1, 3));
  // Props stand on the ground at their origin.
  for (auto m : {Mesh::Car(), Mesh::Person(), Mesh::Tree(), Mesh::StreetLamp()}) {
    m->Bounds(lo, hi);
    EXPECT_NEAR(lo.y, 0.0f, 0.02f);
  }
}

}  // namespace
