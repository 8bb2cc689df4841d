// Ray casts and overlaps: masks, lengths, triggers, ordering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class RaycastTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // Along +z from the origin: a trigger at 2, "near" on layer 3 at 5,
    // "far" on layer 0 at 10. Each is 1 deep.
    LoadScene([](Scene& s) {
      StaticBox(s, "zone", {0, 0, 2}, {1, 1, 1}).SetTrigger(true);
      StaticBox(s, "near", {0, 0, 5}, {1, 1, 1}, 3);
      StaticBox(s, "far", {0, 0, 10}, {1, 1, 1}, 0);
    });
    Step();
  }
};

TEST_F(RaycastTest, ClosestHitHonoursMaskLengthAndTriggerSetting) {
  struct Case {
    uint32_t mask;
    float length;
    bool hitTriggers;
    const char* expect;  // null: no hit
    float distance;
  } cases[] = {
      {~0u, 100.f, true, "zone", 1.5f},
      {~0u, 100.f, false, "near", 4.5f},
      {1u << 0, 100.f, false, "far", 9.5f},
      {1u << 3, 100.f, false, "near", 4.5f},
      {1u << 7, 100.f, true, nullptr, 0.f},
      {~0u, 1.4f, true, nullptr, 0.f},
      {~0u, 4.6f, false, "near", 4.5f},
      {~0u, 4.4f, false, nullptr, 0.f},
      {1u << 0, 9.4f, false, nullptr, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " length " << c.length << " triggers " << c.hitTriggers);
    Physics::queriesHitTriggers = c.hitTriggers;
    RaycastHit hit;
    bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.length, c.mask);
    ASSERT_EQ(got, c.expect != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.collider->object().name(), c.expect);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
  }
}

TEST_F(RaycastTest, RaycastAllReturnsEveryHitNearestFirst) {
  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 100.f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->object().name(), "zone");
  EXPECT_EQ(hits[1].collider->object().name(), "near");
  EXPECT_EQ(hits[2].collider->object().name(), "far");
  auto shortRay = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 7.f, 1u << 0);
  ASSERT_EQ(shortRay.size(), 1u) << "near is masked out and far is beyond 7";
  EXPECT_EQ(shortRay[0].collider->object().name(), "zone");
  Physics::queriesHitTriggers = false;
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f).size(), 2u);
}

TEST_F(RaycastTest, OverlapSphereAndSphereCast) {
  auto found = Physics::OverlapSphere({0, 0, 5}, 0.8f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->object().name(), "near");
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.8f, 1u << 0).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f).size(), 2u) << "zone and near";
  Physics::queriesHitTriggers = false;
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f).size(), 1u);

  RaycastHit hit;
  // A sphere of radius 1 passing 1.2 to the side of the boxes still grazes them.
  ASSERT_TRUE(Physics::SphereCast({1.2f, 0, 0}, 1.f, {0, 0, 1}, hit, 100.f));
  EXPECT_EQ(hit.collider->object().name(), "near");
  EXPECT_FALSE(Physics::Raycast({1.2f, 0, 0}, {0, 0, 1}, 100.f));
}

// Colliders wholly inside a wide sphere, cut by its surface, or only near
// it by their bounds (a tilted box whose corner of bounds pokes in), and
// the children of one body on either side of the surface.
TEST_F(RaycastTest, OverlapSphereTellsInsideCutAndMerelyNearColliders) {
  StaticBox(scene(), "inside", {20, 0, 0}, {1, 1, 1});
  StaticBox(scene(), "cut", {20, 0, 4.8f}, {1, 1, 1});
  // Turned 45 degrees about y, 5.9 out along the diagonal: its bounds reach
  // to 4.9 there, its nearest face only to 5.4.
  BoxCollider& tilted = StaticBox(scene(), "tilted", {20 + 4.17f, 0, -4.17f}, {1, 5, 1});
  tilted.transform().SetEulerAngles({0, 45, 0});
  SceneObject& car = scene().CreateObject("car");
  car.transform().SetPosition({20, 0, 0});
  car.AddComponent<RigidBody>().isKinematic = true;
  for (float x : {-3.f, 9.f}) {
    SceneObject& part = scene().CreateObject(x < 0 ? "near part" : "far part", &car.transform());
    part.transform().SetLocalPosition({x, 0, 0});
    part.AddComponent<BoxCollider>().size = {1, 1, 1};
  }
  scene().ActivatePending();
  Step();
  std::vector<std::string> names;
  for (Collider* c : Physics::OverlapSphere({20, 0, 0}, 5.f)) names.push_back(c->object().name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"cut", "inside", "near part"}));
}

// Bodies only, by their bounds: the static boxes of the fixture never count,
// a body's own size reaches into the sphere, and the mask reads the body's
// layer.
TEST_F(RaycastTest, BodiesNearFindsBodiesByTheirBoundsAlone) {
  RigidBody& ball = Ball(scene(), "ball", {3, 0, 5}, 0.5f, 4);
  RigidBody& sleeper = Ball(scene(), "sleeper", {0, 0, -6}, 0.5f);
  ball.useGravity = sleeper.useGravity = false;
  scene().ActivatePending();
  struct Case {
    vec3 centre;
    float radius;
    uint32_t mask;
    std::vector<const RigidBody*> expect;
  } cases[] = {
      {{0, 0, 5}, 2.6f, ~0u, {&ball}},    // 3 away, its bounds at 2.5
      {{0, 0, 5}, 2.4f, ~0u, {}},         // the static "near" box right there is no body
      {{0, 0, 5}, 2.6f, 1u << 4, {&ball}},
      {{0, 0, 5}, 2.6f, 1u << 0, {}},
      {{0, 0, 0}, 7.f, ~0u, {&ball, &sleeper}},
  };
  for (const Case& c : cases) {
    std::vector<RigidBody*> found = Physics::BodiesNear(c.centre, c.radius, c.mask);
    std::sort(found.begin(), found.end());
    std::vector<const RigidBody*> want(c.expect);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(std::vector<const RigidBody*>(found.begin(), found.end()), want) << "radius " << c.radius;
  }
  // A body moved by game code is found where it is now.
  ball.transform().SetPosition({0, 0, 20});
  Physics::world().SyncTransforms();
  EXPECT_TRUE(Physics::BodiesNear({0, 0, 5}, 2.6f).empty());
  EXPECT_EQ(Physics::BodiesNear({0, 0, 20}, 1.f).size(), 1u);
}

TEST_F(RaycastTest, CollidersEnabledThisFrameAreSeenAtOnceAndDisabledOnesVanish) {
  auto& wall = StaticBox(scene(), "wall", {0, 0, 1}, {1, 1, 0.2f});
  scene().ActivatePending();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &wall);
  wall.SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->object().name(), "zone");
}

}  // namespace
