// The open world as the player gets it: the generated city, the hero at its
// start on the ground, the parked cars ready to drive, and traffic that
// fills up to its maxima and drives the lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "content/city/CityGenerator.h"
#include "content/scenes/OpenWorldScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"
#include "tests/content/OpenWorldLoad.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class OpenWorldSceneTest : public testing_support::SceneFixture {
 protected:
  GameController& Load(float seconds = 1.f) {
    EXPECT_TRUE(content_test::LoadOpenWorld(engine()));
    StepSeconds(seconds);
    EXPECT_TRUE(GameController::Instance);
    return *GameController::Instance;
  }
  std::vector<kits::VehicleAI*> TrafficCars() {
    std::vector<kits::VehicleAI*> out;
    for (auto& o : scene().objects())
      if (o->name() == "Traffic Car" && !o->isDestroying())
        if (auto* ai = o->GetComponent<kits::VehicleAI>()) out.push_back(ai);
    return out;
  }
  // Ground distance from a point to the nearest lane segment node -> next.
  float LaneGap(const vec3& p) {
    float best = std::numeric_limits<float>::infinity();
    for (kits::PathNode* n : scene().FindObjectsOfType<kits::PathNode>()) {
      if (!n->next) continue;
      vec3 a = n->transform().position(), b = n->next->transform().position();
      a.y = b.y = 0;
      const vec3 q(p.x, 0, p.z);
      const vec3 ab = b - a;
      const float len2 = glm::dot(ab, ab);
      const float t = len2 > 0 ? glm::clamp(glm::dot(q - a, ab) / len2, 0.f, 1.f) : 0.f;
      best = std::min(best, glm::distance(q, a + ab * t));
    }
    return best;
  }
};

TEST_F(OpenWorldSceneTest, TheHeroStartsInTheGeneratedCityWithDrivableCars) {
  GameController& gc = Load();
  const content::CityLayout city = content::GenerateCity(content::kDefaultCitySeed);
  ASSERT_TRUE(gc.openWorldHandler.enviorment);
  EXPECT_TRUE(gc.openWorldHandler.enviorment->activeInHierarchy());
  engine::SceneObject* hero = gc.playerObject();
  ASSERT_TRUE(hero);
  const vec3 at = hero->transform().position();
  EXPECT_NEAR(at.x, city.heroStart.x, 0.5f);
  EXPECT_NEAR(at.z, city.heroStart.z, 0.5f);
  EXPECT_NEAR(at.y, city.heroStart.y, 0.5f) << "standing on the sidewalk, not falling through it";
  EXPECT_EQ(gc.openWorldHandler.playerPos->transform().position(), city.heroStart);

  const auto& parked = gc.openWorldHandler.vehicleFirst;
  ASSERT_GE(parked.size(), 2u);
  int bikes = 0;
  for (const auto& v : parked) {
    SCOPED_TRACE(v->name());
    EXPECT_TRUE(v->activeInHierarchy());
    auto* ai = v->GetComponent<kits::VehicleAI>();
    ASSERT_TRUE(ai);
    EXPECT_TRUE(ai->drive());
    EXPECT_TRUE(ai->vehicleStatus == kits::VehicleStatus::EmptyOn || ai->vehicleStatus == kits::VehicleStatus::EmptyOff);
    bikes += ai->isBike;
    // Resting on the street where it was put.
    EXPECT_GT(v->transform().position().y, -0.5f);
    EXPECT_LT(v->transform().position().y, 2.5f);
  }
  EXPECT_EQ(bikes, 1);
}

// Wherever the city puts the hero, the street he steps into is busy from
// the first second - cars driving the lanes in view, people on the
// sidewalks round him - and the cars near him keep moving: none stuck at a
// crossing, none holding another up for good.
TEST_F(OpenWorldSceneTest, TheStreetsRoundTheHeroAreBusyFromTheFirstSecondAndKeepMoving) {
  for (uint64_t seed : {content::kDefaultCitySeed, uint64_t(4)}) {
    SCOPED_TRACE(testing::Message() << "city seed " << seed);
    content::SetOpenWorldSeed(seed);
    GameController& gc = Load(0.1f);
    content::SetOpenWorldSeed(content::kDefaultCitySeed);
    auto* traffic = kits::TrafficManager::Instance();
    ASSERT_TRUE(traffic);
    EXPECT_GE(traffic->maxVehicles, 40) << "a city's worth";
    EXPECT_GE(traffic->maxPersons, 60);
    EXPECT_EQ(traffic->currentVehicles, traffic->maxVehicles) << "all there from the start";
    EXPECT_EQ(traffic->currentPersons, traffic->maxPersons);
    auto cars = TrafficCars();
    EXPECT_EQ(int(cars.size()), traffic->currentVehicles);

    const vec3 hero = gc.MainPlayer->transform().position();
    auto near = [&](const vec3& p, float r) {
      return glm::distance(vec3(p.x, 0, p.z), vec3(hero.x, 0, hero.z)) < r;
    };
    int people = 0;
    for (auto& o : scene().objects())
      if (o->name() == "Pedestrian" && !o->isDestroying()) people += near(o->transform().position(), 40.f);
    EXPECT_GE(people, 4) << "people on the sidewalks near him";

    std::vector<std::pair<engine::Ref<kits::VehicleAI>, vec3>> start;
    int inSight = 0;
    for (auto* ai : cars)
      if (near(ai->transform().position(), 80.f)) {
        start.emplace_back(ai, ai->transform().position());
        inSight += traffic->InView(ai->transform().position());
      }
    EXPECT_GE(start.size(), 6u) << "cars on the streets round him";
    EXPECT_GE(inSight, 1) << "and on the one he looks down";

    StepSeconds(12.f);
    int moved = 0, onLane = 0, gone = 0;
    for (auto& [ref, from] : start) {
      // A car that drove far enough from the hero was cleared away: it drove on.
      kits::VehicleAI* ai = ref.get();
      if (!ai || ai->object().isDestroying()) {
        ++moved, ++gone;
        continue;
      }
      const vec3 now = ai->transform().position();
      moved += glm::distance(now, from) > 12.f;
      onLane += LaneGap(now) < 2.5f;
      EXPECT_EQ(ai->vehicleStatus, kits::VehicleStatus::AI);
    }
    // One may wait behind a pedestrian on a crossing; the rest drive on.
    EXPECT_GE(moved, int(start.size()) * 4 / 5) << "the cars near him drove on";
    EXPECT_GE(onLane, int(start.size() - size_t(gone)) * 9 / 10) << "and keep to the lanes";
  }
}

}  // namespace
