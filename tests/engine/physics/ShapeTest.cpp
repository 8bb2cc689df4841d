// Each collider shape stands where it should: resting heights, ray hits on
// a triangle mesh, bounds and the triangles the navigation mesh reads.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;

namespace {

// Builds small scenes of capsules, boxes, balls and a triangle mesh, then checks where bodies
// settle, what rays hit and which contacts are logged. The LoadScene callback fills pointers that
// the rest of the test reads, so the scene has to be loaded first. Tests about resting or contact
// then call StepFixed before asserting, while the bounds test queries the scene without a step.
class ShapeTest : public PhysicsFixture {};

TEST_F(ShapeTest, CapsulesRestOnTheirLengthOrTheirSide) {
  struct Case {
    int direction;
    float restY;
  } cases[] = {{0, 0.5f}, {1, 1.f}, {2, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    RigidBody* body = nullptr;
    LoadScene([&](Scene& s) {
      Ground(s);
      auto& o = s.CreateObject("capsule");
      o.transform().SetPosition({0, 3, 0});
      auto& cap = o.AddComponent<CapsuleCollider>();
      cap.direction = c.direction;
      body = &o.AddComponent<RigidBody>();
      // Frozen rotation keeps the capsule on the axis under test; otherwise the upright one could
      // topple and settle at 0.5 instead of 1.
      body->constraints = kFreezeRotation;
    });
    StepFixed(150);
    EXPECT_NEAR(body->transform().position().y, c.restY, 0.05f);
  }
}

TEST_F(ShapeTest, TriangleMeshHoldsABallAndAnswersRays) {
  RigidBody* ball = nullptr;
  MeshCollider* ramp = nullptr;
  LoadScene([&](Scene& s) {
    auto& o = s.CreateObject("floor");
    o.transform().SetPosition({0, 1, 0});
    ramp = &o.AddComponent<MeshCollider>();
    ramp->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Both triangles share the diagonal 0-2 and wind so that their normals point up: (v2 - v0) x
    // (v1 - v0) gives +y.
    ramp->indices = {0, 2, 1, 0, 3, 2};
    ball = &Ball(s, "ball", {0, 4, 0});
  });
  auto& log = ball->object().AddComponent<ContactLog>();
  StepFixed(150);
  EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.05f);
  // The ball lands right on the edge the two triangles share, yet the mesh must report one enter,
  // not one per triangle.
  EXPECT_EQ(log.Count("CollisionEnter floor"), 1);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 10, 5}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, ramp);
  EXPECT_NEAR(hit.distance, 9.f, 1e-3f);
  EXPECT_GT(std::abs(hit.normal.y), 0.99f);
  EXPECT_FALSE(Physics::Raycast({15, 10, 0}, {0, -1, 0}, 100.f)) << "beyond the mesh's edge";

  std::vector<float> verts;
  std::vector<int> tris{7};  // what was there stays there
  verts = {0, 0, 0};
  ramp->AppendWorldTriangles(verts, tris);
  // One vertex was held already; the mesh adds four of three floats each, and six indices join the
  // 7.
  ASSERT_EQ(verts.size(), 3u + 12u);
  ASSERT_EQ(tris.size(), 7u);
  EXPECT_EQ(tris[1], 1) << "indices are offset by the vertices already held";
  EXPECT_FLOAT_EQ(verts[3 + 1], 1.f) << "world space: the object sits at y = 1";
}

TEST_F(ShapeTest, BoundsAndTrianglesFollowTheTransform) {
  BoxCollider* box = nullptr;
  LoadScene([&](Scene& s) {
    box = &StaticBox(s, "block", {10, 0, 0}, {2, 4, 6});
    box->center = {0, 2, 0};
    box->transform().SetLocalScale({2, 1, 1});
    box->transform().SetEulerAngles({0, 90, 0});
  });
  vec3 lo, hi;
  box->GetBounds(lo, hi);
  // Rotated a quarter turn about y: the 6-deep side now runs along x, the
  // doubled 2-wide side along z.
  EXPECT_NEAR(lo.x, 7.f, 1e-4f);
  EXPECT_NEAR(hi.x, 13.f, 1e-4f);
  EXPECT_NEAR(lo.y, 0.f, 1e-4f);
  EXPECT_NEAR(hi.y, 4.f, 1e-4f);
  EXPECT_NEAR(hi.z - lo.z, 4.f, 1e-4f);

  std::vector<float> verts;
  std::vector<int> tris;
  box->AppendWorldTriangles(verts, tris);
  ASSERT_EQ(tris.size(), 36u);
  for (size_t i = 0; i < verts.size(); i += 3) {
    EXPECT_GE(verts[i], lo.x - 1e-4f);
    EXPECT_LE(verts[i], hi.x + 1e-4f);
  }
  // The physics shape agrees with the bounds: a ray from above lands on the top.
  RaycastHit hit;
  // Only the turned and scaled box reaches this ray: x = 12.5 lies inside 7..13, but an unturned
  // box would end at 12.
  ASSERT_TRUE(Physics::Raycast({12.5f, 10, 1.5f}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 4.f, 1e-3f);
  // z = 2.5 is past the turned half-width of 2, though within the unturned half-depth of 3.
  EXPECT_FALSE(Physics::Raycast({12.5f, 10, 2.5f}, {0, -1, 0}, 100.f));
}

TEST_F(ShapeTest, DestroyingABodyWhileTouchingSaysCollisionExit) {
  RigidBody* ball = nullptr;
  ContactLog* groundLog = nullptr;
  LoadScene([&](Scene& s) {
    // The log sits on the ground because it must outlive the ball and still receive the exit.
    groundLog = &Ground(s).object().AddComponent<ContactLog>();
    ball = &Ball(s, "ball", {0, 0.5f, 0});
  });
  StepFixed(10);
  ASSERT_EQ(groundLog->Count("CollisionEnter ball"), 1);
  scene().Destroy(ball->object());
  StepFixed(5);
  EXPECT_EQ(groundLog->Count("CollisionExit ball"), 1);
  EXPECT_EQ(groundLog->events.back(), "CollisionExit ball");
}

}  // namespace
