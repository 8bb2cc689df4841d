// The open world as the player gets it: the generated city, the hero at its
// start on the ground, the parked cars ready to drive, and traffic that
// fills up to its maxima and drives the lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "content/SceneRegistry.h"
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
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class OpenWorldSceneTest : public testing_support::SceneFixture {
 protected:
  GameController& Load() {
    content::RegisterScenes(engine().scenes());
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::OpenWorld;
    EXPECT_TRUE(engine().scenes().LoadNow("OpenWorld"));
    StepSeconds(1.f);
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

TEST_F(OpenWorldSceneTest, TrafficFillsUpAndDrivesTheLanes) {
  Load();
  auto* traffic = kits::TrafficManager::Instance();
  ASSERT_TRUE(traffic);
  StepSeconds(6.f);
  EXPECT_EQ(traffic->currentVehicles, traffic->maxVehicles);
  EXPECT_EQ(traffic->currentPersons, traffic->maxPersons);
  auto cars = TrafficCars();
  EXPECT_EQ(int(cars.size()), traffic->currentVehicles);

  std::vector<std::pair<engine::Ref<kits::VehicleAI>, vec3>> start;
  for (auto* ai : cars) start.emplace_back(ai, ai->transform().position());
  StepSeconds(10.f);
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
  // A few queue behind the parked car by the hero's start, a pedestrian on
  // a crossing or each other at a junction; the rest drive on.
  EXPECT_GE(moved, int(start.size()) * 2 / 3) << "most cars drove on";
  EXPECT_GE(onLane, int(start.size() - size_t(gone)) * 9 / 10) << "and they keep to the lanes";
}

}  // namespace
