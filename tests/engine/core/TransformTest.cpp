#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

void ExpectNear(const vec3& a, const vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public testing_support::SceneFixture {};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
  SceneObject *parent = nullptr, *child = nullptr;
  LoadScene([&](Scene& s) {
    parent = &s.CreateObject("P");
    child = &s.CreateObject("C", &parent->transform());
  });
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale(vec3(2));
  child->transform().SetLocalPosition({0, 0, 1});
  // Yaw 90 turns +z into +x; scale 2 doubles the offset.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(child->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
  child->transform().SetPosition({10, 4, 0});
  ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAsked) {
  SceneObject *a = nullptr, *b = nullptr;
  LoadScene([&](Scene& s) {
    a = &s.CreateObject("A");
    b = &s.CreateObject("B");
  });
  a->transform().SetPosition({5, 0, 0});
  b->transform().SetPosition({1, 1, 1});
  b->transform().SetParent(&a->transform());
  ExpectNear(b->transform().position(), {1, 1, 1});
  ExpectNear(b->transform().localPosition(), {-4, 1, 1});
  b->transform().SetParent(nullptr, false);
  ExpectNear(b->transform().position(), {-4, 1, 1});
  EXPECT_EQ(a->transform().childCount(), 0u);
}

TEST(MathfTest, EulerRoundTripsAndHelpersBehave) {
  for (vec3 e : {vec3(10, 20, 30), vec3(0, 270, 0), vec3(350, 45, 5)}) {
    vec3 back = Mathf::EulerAngles(Mathf::Euler(e));
    ExpectNear(back, e);
  }
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
  float v = 0;
  float x = 0;
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, 0.02f);
  EXPECT_NEAR(x, 10.f, 0.01f);
  ExpectNear(Mathf::LookRotation({1, 0, 0}) * vec3(0, 0, 1), {1, 0, 0});
  EXPECT_NEAR(Mathf::Angle(Mathf::Euler(0, 0, 0), Mathf::Euler(0, 90, 0)), 90.f, 1e-3f);
}

}  // namespace
