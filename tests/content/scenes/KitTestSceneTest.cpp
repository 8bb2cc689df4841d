#include "content/scenes/KitTestScene.h"

#include <map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class KitTestSceneTest : public testing_support::SceneFixture {
 protected:
  std::vector<engine::SceneObject*> Live(const char* name) {
    std::vector<engine::SceneObject*> out;
    for (auto& o : scene().objects())
      if (o->name() == name && !o->isDestroying()) out.push_back(o.get());
    return out;
  }
};

// The scene the screenshot shows: traffic keeps moving round the block, the
// manager's books match what is on the road, the hero walks.
TEST_F(KitTestSceneTest, TrafficDrivesTheLoopAndTheBooksMatch) {
  LoadScene(&content::BuildKitTest);
  auto* traffic = kits::TrafficManager::Instance();
  ASSERT_NE(traffic, nullptr);
  Step(2);
  std::map<engine::SceneObject*, vec3> start;
  for (auto* car : Live("Traffic Car")) start[car] = car->transform().position();
  ASSERT_GE(start.size(), 10u);
  engine::SceneObject* hero = scene().Find("Hero");
  ASSERT_NE(hero, nullptr);
  const vec3 heroStart = hero->transform().position();
  // The kit's cars: the traffic in the AI's hands, the parked pair waiting.
  for (auto* car : Live("Traffic Car")) {
    auto* ai = car->GetComponent<kits::VehicleAI>();
    ASSERT_TRUE(ai);
    EXPECT_EQ(ai->vehicleStatus, kits::VehicleStatus::AI);
  }
  for (const char* name : {"Player Car", "Player Bike"}) {
    engine::SceneObject* v = scene().Find(name);
    ASSERT_NE(v, nullptr) << name;
    auto* ai = v->GetComponent<kits::VehicleAI>();
    ASSERT_TRUE(ai && ai->drive()) << name;
    EXPECT_NE(ai->vehicleStatus, kits::VehicleStatus::AI) << name;
  }

  StepSeconds(8);
  int moved = 0;
  for (auto& [car, at] : start)
    if (glm::distance(car->transform().position(), at) > 20.f) ++moved;
  EXPECT_GE(moved, int(start.size()) * 3 / 4) << "most cars drove on; a few may queue";
  EXPECT_EQ(traffic->currentVehicles, int(Live("Traffic Car").size()));
  EXPECT_LE(traffic->currentVehicles, traffic->maxVehicles);
  EXPECT_EQ(traffic->currentPersons, int(Live("Pedestrian").size()));
  EXPECT_GT(traffic->currentPersons, 0) << "pedestrians spawn on the sidewalks out of the hero's view";
  EXPECT_GT(glm::distance(hero->transform().position(), heroStart), 2.f);
  // Nobody ran over anybody: no two cars on top of each other.
  auto cars = Live("Traffic Car");
  for (size_t i = 0; i < cars.size(); ++i)
    for (size_t j = i + 1; j < cars.size(); ++j)
      EXPECT_GT(glm::distance(cars[i]->transform().position(), cars[j]->transform().position()), 2.5f);
}

}  // namespace
