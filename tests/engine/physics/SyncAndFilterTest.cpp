// What a step pushes to the library (only what moved or changed), the
// bounds a query sees right after a step, and the filtered nearest ray.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class SyncAndFilterTest : public PhysicsFixture {};

TEST_F(SyncAndFilterTest, StepsLookOnlyAtWhatMovedAndMovedStaticsAreFoundThere) {
  std::vector<BoxCollider*> walls;
  RigidBody* ball = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    for (int i = 0; i < 200; ++i)
      walls.push_back(&StaticBox(s, ("wall " + std::to_string(i)).c_str(), {float(i % 20) * 3, 1, 20.f + float(i / 20) * 3},
                                 {1, 2, 1}));
    ball = &Ball(s, "ball", {0, 3, 0});
  });
  StepFixed(3);
  PhysicsWorld& world = scene().System<PhysicsWorld>();
  EXPECT_GE(world.lastSync().entries, 202);
  // The falling ball writes its pose back each step: it alone is looked at.
  EXPECT_LE(world.lastSync().poseChecks, 1);

  // Game code moves one wall: the next step teleports it, and only it joins.
  walls[57]->transform().SetPosition({0, 1, -6});
  StepFixed();
  EXPECT_LE(world.lastSync().poseChecks, 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, -1}, {0, 0, -1}, hit, 20.f));
  EXPECT_EQ(hit.collider, walls[57]);
  EXPECT_FALSE(Physics::Raycast({57 % 20 * 3.f, 1, 10}, {0, 0, 1}, hit, 20.f) && hit.collider == walls[57]);

  // A layer the ball's layer ignores lets it fall through the ground.
  Physics::IgnoreLayerCollision(0, 6);
  ball->object().SetLayer(6);
  StepFixed(60);
  EXPECT_LT(ball->position().y, -2.f);
}

TEST_F(SyncAndFilterTest, ARayRightAfterAStepFindsAFastBodyWhereItNowIs) {
  RigidBody* bullet = nullptr;
  LoadScene([&](Scene& s) {
    bullet = &Ball(s, "bullet", {0, 0, 0}, 0.5f);
    bullet->useGravity = false;
  });
  StepFixed();
  bullet->SetVelocity({100, 0, 0});
  StepFixed();
  const float x = bullet->position().x;
  ASSERT_GT(x, 1.5f);  // well clear of its bounds before the step
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit, 10.f));
  EXPECT_EQ(&hit.collider->object(), &bullet->object());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.f));
}

TEST_F(SyncAndFilterTest, NearestRayLooksThroughItsOwnBodyTriggersAndMaskedLayers) {
  RigidBody* car = nullptr;
  LoadScene([&](Scene& s) {
    // Along +z from z = -5: the car's own hull round the origin (a child
    // collider) inside a trigger riding it and with a body hung below it,
    // then a loose trigger at 3, a box on layer 4 at 6, a box on layer 0 at 9.
    auto& root = s.CreateObject("car");
    car = &root.AddComponent<RigidBody>();
    car->isKinematic = true;
    auto& hull = s.CreateObject("hull", &root.transform());
    hull.AddComponent<BoxCollider>().size = vec3(2, 1, 2);
    auto& sensor = s.CreateObject("sensor", &root.transform());
    sensor.AddComponent<SphereCollider>().SetTrigger(true);
    sensor.GetComponent<SphereCollider>()->radius = 1.5f;
    auto& trailer = s.CreateObject("trailer", &root.transform());
    trailer.transform().SetLocalPosition({0, 0, 1.5f});
    trailer.AddComponent<BoxCollider>().size = vec3(1, 1, 0.5f);
    trailer.AddComponent<RigidBody>().isKinematic = true;
    StaticBox(s, "zone", {0, 0, 3}, {1, 1, 1}).SetTrigger(true);
    StaticBox(s, "layer4", {0, 0, 6}, {1, 1, 1}, 4);
    StaticBox(s, "far", {0, 0, 9}, {1, 1, 1});
  });
  StepFixed();
  struct Case {
    bool ignoreOwn;
    bool ignoreTriggers;
    uint32_t mask;
    const char* expect;
  } cases[] = {
      {true, true, ~0u, "layer4"},  {true, false, ~0u, "zone"},   {true, true, ~(1u << 4), "far"},
      {false, true, ~0u, "hull"},   {false, false, ~0u, "sensor"}, {true, true, 1u << 7, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "own " << c.ignoreOwn << " triggers " << c.ignoreTriggers << " mask " << c.mask);
    RayFilter f;
    f.ignoreBody = c.ignoreOwn ? car : nullptr;
    f.ignoreTriggers = c.ignoreTriggers;
    f.layerMask = c.mask;
    RaycastHit hit;
    const bool got = Physics::RaycastNearest({0, 0, -5}, {0, 0, 1}, hit, 20.f, f);
    ASSERT_EQ(got, c.expect != nullptr);
    if (got) {
      EXPECT_EQ(hit.collider->object().name(), c.expect);
    }
  }
  // The hit names the body it moves with, as the all-hits query does.
  RaycastHit hit;
  RayFilter none;
  ASSERT_TRUE(Physics::RaycastNearest({0, 5, 0}, {0, -1, 0}, hit, 10.f, none));
  EXPECT_EQ(hit.rigidbody, car);
}

}  // namespace
