// The open city's edge, on the real scene: a wall all round its ground that
// the hero and cars meet, and what still falls below the world is caught.
#include <gtest/gtest.h>

#include <cmath>

#include "content/city/CityGenerator.h"
#include "content/scenes/OpenWorldScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/BelowWorldCatcher.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/content/OpenWorldLoad.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class OpenWorldEdgeTest : public testing_support::SceneFixture {
 protected:
  void Load() {
    ASSERT_TRUE(content_test::LoadOpenWorld(engine()));
    Step();
    ASSERT_TRUE(GameController::Instance);
    hero = GameController::Instance->playerObject();
    ASSERT_TRUE(hero);
    catcher = scene().FindObjectOfType<BelowWorldCatcher>();
    ASSERT_TRUE(catcher);
    city = content::GenerateCity(content::OpenWorldSeed());
  }
  engine::SceneObject* hero = nullptr;
  BelowWorldCatcher* catcher = nullptr;
  content::CityLayout city;
};

bool UnderEdge(const engine::Collider& c) {
  for (const engine::Transform* t = &c.object().transform(); t; t = t->parent())
    if (t->object().name() == "City Edge") return true;
  return false;
}

TEST_F(OpenWorldEdgeTest, TheGroundEndsInAWallAllRound) {
  Load();
  const auto& g = city.ground;
  struct Side {
    vec3 from, to, outward;
  };
  const Side sides[] = {
      {{g.minX, 0, g.minZ}, {g.maxX, 0, g.minZ}, {0, 0, -1}},
      {{g.minX, 0, g.maxZ}, {g.maxX, 0, g.maxZ}, {0, 0, 1}},
      {{g.minX, 0, g.minZ}, {g.minX, 0, g.maxZ}, {-1, 0, 0}},
      {{g.maxX, 0, g.minZ}, {g.maxX, 0, g.maxZ}, {1, 0, 0}},
  };
  for (const Side& side : sides) {
    for (int i = 0; i <= 20; ++i) {
      // From just inside the corners to the middle, at knee and over-head height.
      const vec3 along = side.from + (side.to - side.from) * (0.01f + 0.98f * float(i) / 20.f);
      for (float height : {0.4f, 3.6f}) {
        const vec3 origin = along - side.outward * 4.f + vec3(0, height, 0);
        engine::RaycastHit hit;
        SCOPED_TRACE(testing::Message() << "at " << origin.x << "," << origin.z << " h=" << height);
        ASSERT_TRUE(engine::Physics::Raycast(origin, side.outward, hit, 6.f));
        EXPECT_TRUE(UnderEdge(*hit.collider)) << hit.collider->object().name();
        EXPECT_FALSE(hit.collider->isTrigger());
      }
    }
  }
}

TEST_F(OpenWorldEdgeTest, WhatFallsBelowTheWorldIsPutBackOrRemovedOnce) {
  Load();
  StepSeconds(1.f);
  // The hero, fallen past the edge: back on the nearest road, inside the city.
  hero->transform().SetPosition(vec3(city.ground.minX - 30.f, catcher->floorY - 5.f, 0.f));
  Step(3);
  const vec3 at = hero->transform().position();
  EXPECT_EQ(catcher->heroReturns, 1);
  EXPECT_GT(at.y, -1.f);
  EXPECT_GT(at.x, city.ground.minX);
  float nearest = 1e9f;
  for (const auto& node : city.nodes)
    nearest = std::min(nearest, std::hypot(node.position.x - at.x, node.position.z - at.z));
  EXPECT_LT(nearest, 0.5f) << "on a lane of the road";
  StepSeconds(1.f);
  EXPECT_GT(hero->transform().position().y, -1.f) << "and he stays there";
  EXPECT_EQ(catcher->heroReturns, 1);

  // A traffic car below the world goes, and counts once.
  engine::SceneObject* car = nullptr;
  for (auto* ai : scene().FindObjectsOfType<kits::VehicleAI>())
    if (ai->object().CompareTag("Vehicle")) car = &ai->object();
  ASSERT_TRUE(car);
  engine::Ref<engine::SceneObject> gone(*car);
  // Under the hero: near enough that the traffic would keep it.
  const vec3 under = hero->transform().position();
  car->transform().SetPosition(vec3(under.x + 6.f, catcher->floorY - 10.f, under.z));
  StepSeconds(0.5f);
  EXPECT_FALSE(gone);
  EXPECT_EQ(catcher->removed, 1);
  StepSeconds(1.f);
  EXPECT_EQ(catcher->removed, 1);
}

}  // namespace
