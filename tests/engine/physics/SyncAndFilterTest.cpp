// What a step pushes to the library (only what moved or changed), the
// bounds a query sees right after a step, and the filtered nearest ray.
#include <gtest/gtest.h>

#include <cmath>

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

// The nearest-hit walk prunes what lies beyond its nearest hit; the
// all-hits query walks the whole ray the library's own way. For every ray
// and filter, the nearest hit must be the first all-hits answer the filter
// lets through.
TEST_F(SyncAndFilterTest, NearestRayAgreesWithTheFirstFilteredHitOfTheAllHitsQuery) {
  RigidBody* car = nullptr;
  std::vector<RigidBody*> balls;
  LoadScene([&](Scene& s) {
    Ground(s);
    // A field under it all, wider than most things, and a shed far out of
    // town: the queries must find what is big or far as well.
    StaticBox(s, "field", {0, -3, 0}, {300, 1, 300});
    StaticBox(s, "shed", {1500, 1, 0}, {4, 2, 4});
    // A tower of boxes stacked flush on each other, some on layer 4, one a
    // trigger, beside a row of walls.
    for (int i = 0; i < 8; ++i) {
      auto& b = StaticBox(s, "tower " + std::to_string(i), {0, 0.5f + float(i), 0}, {1, 1, 1}, i % 3 == 1 ? 4 : 0);
      if (i == 5) b.SetTrigger(true);
    }
    for (int i = 0; i < 12; ++i)
      StaticBox(s, "wall " + std::to_string(i), {-6.f + float(i), 1, 4.f + float(i % 3)}, {0.8f, 2, 0.3f});
    // A car: a kinematic body with a child hull and a trigger riding it.
    auto& root = s.CreateObject("car");
    root.transform().SetPosition({3, 1, 0});
    car = &root.AddComponent<RigidBody>();
    car->isKinematic = true;
    auto& hull = s.CreateObject("hull", &root.transform());
    hull.AddComponent<BoxCollider>().size = vec3(2, 1, 4);
    auto& handle = s.CreateObject("handle", &root.transform());
    handle.transform().SetLocalPosition({1.2f, 0, 0});
    handle.AddComponent<SphereCollider>().SetTrigger(true);
    // Balls falling and rolling through it all.
    for (int i = 0; i < 6; ++i) balls.push_back(&Ball(s, "ball " + std::to_string(i), {-3.f + float(i), 2.f + float(i), 1.5f}, 0.4f, i % 2 ? 4 : 0));
  });
  for (RigidBody* b : balls) b->SetVelocity({2, 0, -1});
  car->MovePosition({3, 1, 0.5f});
  StepFixed(7);

  struct Filter {
    const char* name;
    bool ignoreCar;
    bool ignoreTriggers;
    uint32_t mask;
  } filters[] = {
      {"everything", false, false, ~0u},
      {"solid", false, true, ~0u},
      {"not the car", true, true, ~0u},
      {"not the car, triggers too", true, false, ~0u},
      {"off layer 4", false, false, ~(1u << 4)},
      {"layer 4 only", true, true, 1u << 4},
  };
  int compared = 0, hits = 0;
  for (const Filter& f : filters) {
    RayFilter filter;
    filter.ignoreBody = f.ignoreCar ? car : nullptr;
    filter.ignoreTriggers = f.ignoreTriggers;
    filter.layerMask = f.mask;
    auto passes = [&](const RaycastHit& h) {
      if (!(f.mask & (1u << h.collider->object().layer()))) return false;
      if (f.ignoreTriggers && h.collider->isTrigger()) return false;
      return !(f.ignoreCar && h.rigidbody == car);
    };
    // Rays fanned from points all round the scene, some starting inside
    // the tower, the car or a wall, a few long ones across it, and a few
    // out of town toward the shed.
    struct Ray {
      vec3 origin, dir;
      float reach;
    };
    std::vector<Ray> rays;
    for (int i = 0; i < 60; ++i) {
      const float a = float(i) * 0.61f;
      const vec3 origin(std::cos(a) * float(i % 7), 0.3f + float(i % 9), std::sin(a) * float(i % 5));
      // Half of them aimed into the tower and the car, half anywhere.
      const vec3 target(float(i % 5) - 1.f, float(i % 4), float(i % 3) - 1.f);
      const vec3 dir = i % 2 && glm::length(target - origin) > 0.1f
                           ? glm::normalize(target - origin)
                           : glm::normalize(vec3(std::cos(a * 3.f), float(i % 5) - 2.f, std::sin(a * 2.f)));
      rays.push_back({origin, dir, i % 10 == 0 ? 60.f : 2.f + float(i % 4) * 4.f});
    }
    rays.push_back({{-100, 1, 0.2f}, {1, 0, 0}, 150.f});
    rays.push_back({{-60, 0.5f, -59}, glm::normalize(vec3(1, 0, 1)), 120.f});
    rays.push_back({{70, 2, 50}, glm::normalize(vec3(-1, -0.02f, -0.7f)), 150.f});
    rays.push_back({{1000, 1, 0}, {1, 0, 0}, 600.f});
    rays.push_back({{1490, 5, 0}, glm::normalize(vec3(1, -1, 0)), 20.f});
    rays.push_back({{1500, 1, -40}, {0, 0, 1}, 100.f});
    for (size_t i = 0; i < rays.size(); ++i) {
      const vec3 origin = rays[i].origin, dir = rays[i].dir;
      const float reach = rays[i].reach;
      SCOPED_TRACE(testing::Message() << f.name << ", ray " << i);
      const RaycastHit* expect = nullptr;
      const std::vector<RaycastHit> all = Physics::RaycastAll(origin, dir, reach);
      for (const RaycastHit& h : all)
        if (passes(h)) {
          expect = &h;
          break;
        }
      RaycastHit got;
      const bool found = Physics::RaycastNearest(origin, dir, got, reach, filter);
      ++compared;
      ASSERT_EQ(found, expect != nullptr);
      if (!found) continue;
      ++hits;
      EXPECT_NEAR(got.distance, expect->distance, 1e-4f);
      // Two colliders touching at the hit may answer for it either way.
      if (got.collider == expect->collider) EXPECT_EQ(got.rigidbody, expect->rigidbody);
      else EXPECT_NEAR(got.distance, expect->distance, 1e-5f) << "only a tie may name another collider";
    }
  }
  EXPECT_GT(hits, compared / 3) << "the rays should mostly meet something";
}

}  // namespace
