#include "kits/traffic/TrafficManager.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kits/traffic/LaneLoop.h"
#include "kits/traffic/TrafficMember.h"
#include "kits/traffic/TrafficSpawner.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::SceneObject;
using engine::vec3;
using kits::TrafficKind;
using kits::TrafficManager;

// A square road of 200 m around the player at the origin, nodes every 10 m,
// a walkable floor under it all, and builders that make plain named objects.
class TrafficManagerTest : public testing_support::SceneFixture {
 protected:
  void Build(bool withCamera, bool withFloor = false) {
    engine::Random::Seed(7);
    LoadScene([&](engine::Scene& s) {
      auto& p = s.CreateObject("Player");
      player = &p;
      if (withCamera) {
        auto& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(vec3(0, 2, 0));
        cam.AddComponent<engine::render::Camera>();  // looks along +z
        camera = &cam;
      }
      if (withFloor) {
        auto& floor = s.CreateObject("Floor");
        floor.transform().SetPosition(vec3(0, -0.5f, 0));
        floor.AddComponent<engine::BoxCollider>().size = vec3(300, 1, 300);
        floor.AddComponent<engine::NavWalkable>();
      }
      kits::LaneLoopSettings lane;
      lane.spacing = 10.f;
      nodes = kits::BuildLaneLoop(s, kits::RectangleLoop(vec3(0), 200, 200), lane);

      auto& m = s.CreateObject("Traffic Manager");
      manager = &m.AddComponent<TrafficManager>();
      manager->player = &p;
      manager->maxVehicles = 5;
      manager->maxPersons = 0;
      manager->spawnVehicle = [this](engine::Scene& scene, const kits::TrafficSpawnPoint& at) {
        auto& car = scene.CreateObject("Car");
        car.transform().SetPositionAndRotation(at.position, at.rotation);
        spawnedNodes.push_back(at.node);
        headings.push_back(at.heading);
        return &car;
      };
      manager->spawnPerson = [](engine::Scene& scene, const kits::TrafficSpawnPoint& at) {
        auto& walker = scene.CreateObject("Walker");
        walker.transform().SetPositionAndRotation(at.position, at.rotation);
        return &walker;
      };
      auto& sp = s.CreateObject("Traffic Spawner");
      spawner = &sp.AddComponent<kits::TrafficSpawner>();
      spawnerObject = &sp;
    });
  }

  std::vector<SceneObject*> Live(const char* name) {
    std::vector<SceneObject*> out;
    for (auto& o : scene().objects())
      if (o->name() == name && !o->isDestroying()) out.push_back(o.get());
    return out;
  }

  SceneObject* player = nullptr;
  SceneObject* camera = nullptr;
  SceneObject* spawnerObject = nullptr;
  TrafficManager* manager = nullptr;
  kits::TrafficSpawner* spawner = nullptr;
  std::vector<kits::PathNode*> nodes;
  std::vector<kits::PathNode*> spawnedNodes;
  std::vector<float> headings;
};

TEST_F(TrafficManagerTest, FillsToItsMaximumAndRefillsWhatIsRemoved) {
  Build(false);
  EXPECT_EQ(TrafficManager::Instance(), manager);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 5);
  ASSERT_EQ(Live("Car").size(), 5u) << "never more than the maximum, however long it runs";

  // Two go (the far-traffic removal, an explosion): their slots come back...
  auto cars = Live("Car");
  scene().Destroy(*cars[0]);
  // A member removed on its own (the object lives on) hands its slot back too.
  scene().Destroy(*cars[1]->GetComponent<kits::TrafficMember>());
  Step(1);
  EXPECT_EQ(manager->currentVehicles, 3);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 5);

  // A raised maximum is filled, a lowered one is not culled but not refilled.
  manager->maxVehicles = 8;
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 8);
  manager->maxVehicles = 2;
  for (SceneObject* c : Live("Car")) scene().Destroy(*c);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 2);
  EXPECT_EQ(Live("Car").size(), 2u);
}

TEST_F(TrafficManagerTest, CountsNeverDoubleAndNeverGoBelowZero) {
  Build(false);
  manager->maxVehicles = 0;
  auto& chase = scene().CreateObject("Police");
  manager->Register(chase, TrafficKind::Chase);
  manager->Register(chase, TrafficKind::Chase);
  EXPECT_EQ(manager->currentChaseVehicles, 1) << "registering again must not count twice";
  // Moving it to another counter frees the first.
  auto& member = manager->Register(chase, TrafficKind::Vehicle);
  EXPECT_EQ(manager->currentChaseVehicles, 0);
  EXPECT_EQ(manager->currentVehicles, 1);
  // The hero takes the car over: it leaves the books at once, and its later
  // destruction must not free a second slot.
  member.Release();
  EXPECT_EQ(manager->currentVehicles, 0);
  manager->Register(scene().CreateObject("Other"), TrafficKind::Vehicle);
  scene().Destroy(chase);
  Step(1);
  EXPECT_EQ(manager->currentVehicles, 1);
  manager->Count(TrafficKind::Person, -3);
  EXPECT_EQ(manager->currentPersons, 0);
}

TEST_F(TrafficManagerTest, NothingSpawnsWhileTheSpawnerIsOff) {
  Build(false);
  spawnerObject->SetActive(false);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 0);
  EXPECT_TRUE(Live("Car").empty());

  spawnerObject->SetActive(true);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 5);

  // Off again (the hero walks into the gym): removals still hand slots
  // back, but nothing refills them until it is on again.
  spawner->SetEnabled(false);
  for (SceneObject* c : Live("Car")) scene().Destroy(*c);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 0);
  EXPECT_TRUE(Live("Car").empty());
  spawner->SetEnabled(true);
  StepSeconds(3);
  EXPECT_EQ(manager->currentVehicles, 5);
}

TEST_F(TrafficManagerTest, NoPlayerNoBuilderOrNoRoomMeansNoSpawn) {
  Build(false);
  manager->player.reset();
  StepSeconds(2);
  EXPECT_EQ(manager->currentVehicles, 0);
  manager->player = player;
  manager->spawnVehicle = nullptr;
  StepSeconds(2);
  EXPECT_EQ(manager->currentVehicles, 0);
  // The ring lies beyond every road: no point fits.
  manager->spawnVehicle = [](engine::Scene& s, const kits::TrafficSpawnPoint&) { return &s.CreateObject("Car"); };
  manager->minSpawnDistance = 150, manager->maxSpawnDistance = 200;
  StepSeconds(2);
  EXPECT_EQ(manager->currentVehicles, 0);
}

TEST_F(TrafficManagerTest, VehiclesLandInTheRingOutOfViewFacingAlongTheirLane) {
  Build(true);
  manager->maxVehicles = 14;
  manager->vehicleSpacing = 1.f;
  StepSeconds(5);
  ASSERT_EQ(manager->currentVehicles, 14);
  auto* cam = camera->GetComponent<engine::render::Camera>();
  const glm::ivec2 frame(1920, 1080);
  ASSERT_EQ(spawnedNodes.size(), 14u);
  size_t i = 0;
  for (SceneObject* car : Live("Car")) {
    const vec3 p = car->transform().position();
    const float d = glm::length(vec3(p.x, 0, p.z));
    EXPECT_GE(d, manager->minSpawnDistance);
    EXPECT_LE(d, manager->maxSpawnDistance);
    const vec3 s = cam->WorldToScreenPoint(p, frame);
    const bool onScreen = s.z > 0 && s.x >= 0 && s.x <= frame.x && s.y >= 0 && s.y <= frame.y;
    EXPECT_FALSE(onScreen && s.z < manager->viewDistance) << "spawned in sight at " << p.x << "," << p.z;
    // Facing the next node of the one it was put on.
    kits::PathNode* node = spawnedNodes[i++];
    ASSERT_NE(node, nullptr);
    vec3 along = node->next->transform().position() - node->transform().position();
    EXPECT_GT(glm::dot(car->transform().forward(), glm::normalize(along)), 0.99f);
    EXPECT_GT(glm::dot(engine::vec3(std::sin(glm::radians(headings[i - 1])), 0, std::cos(glm::radians(headings[i - 1]))), glm::normalize(along)), 0.99f) << "heading agrees with the rotation";
  }
  // The whole front stretch of the square (z = +100, right in view) stays empty.
  for (SceneObject* car : Live("Car")) EXPECT_LT(car->transform().position().z, 99.f);
}

TEST_F(TrafficManagerTest, PersonsLandOnTheNavMeshInTheRingOutOfView) {
  Build(true, true);
  manager->maxVehicles = 0;
  manager->maxPersons = 12;
  StepSeconds(4);
  ASSERT_EQ(manager->currentPersons, 12);
  auto* cam = camera->GetComponent<engine::render::Camera>();
  for (SceneObject* w : Live("Walker")) {
    const vec3 p = w->transform().position();
    const float d = glm::length(vec3(p.x, 0, p.z));
    EXPECT_GE(d, manager->minSpawnDistance);
    EXPECT_LE(d, manager->maxSpawnDistance);
    EXPECT_NEAR(p.y, 0.f, 0.5f) << "on the floor's top";
    EXPECT_FALSE(manager->InView(p));
    const vec3 s = cam->WorldToScreenPoint(p, glm::ivec2(1920, 1080));
    EXPECT_TRUE(s.z <= 0 || s.x < 0 || s.x > 1920 || s.y < 0 || s.y > 1080 || s.z > manager->viewDistance);
  }
  // Destroy them all: the count follows, and the spawner puts new ones down.
  for (SceneObject* w : Live("Walker")) scene().Destroy(*w);
  Step(1);
  EXPECT_LT(manager->currentPersons, 12);
  StepSeconds(4);
  EXPECT_EQ(manager->currentPersons, 12);
}

TEST_F(TrafficManagerTest, ViewTestFollowsTheCamera) {
  Build(true);
  struct Case {
    vec3 point;
    bool inView;
  } cases[] = {
      {{0, 0, 50}, true},     // straight ahead
      {{0, 0, -50}, false},   // behind
      {{200, 0, 20}, false},  // far off to the side
      {{0, 0, 400}, false},   // ahead but past the view distance
  };
  for (const Case& c : cases) EXPECT_EQ(manager->InView(c.point), c.inView) << c.point.x << "," << c.point.z;
  camera->transform().SetEulerAngles(vec3(0, 180, 0));  // turn round
  EXPECT_TRUE(manager->InView(vec3(0, 0, -50)));
  EXPECT_FALSE(manager->InView(vec3(0, 0, 50)));
  camera->SetActive(false);
  EXPECT_FALSE(manager->InView(vec3(0, 0, -50))) << "no camera: nothing is seen";
}

TEST_F(TrafficManagerTest, TheFirstRoundFillsTheStreetRightRoundThePlayerInSight) {
  Build(true, true);
  manager->maxVehicles = 12;
  manager->maxPersons = 10;
  manager->vehicleSpacing = 1.f;
  spawner->populateFrom = 5.f;
  Step(1);
  EXPECT_EQ(manager->currentVehicles, 12) << "every slot at once";
  EXPECT_EQ(manager->currentPersons, 10);
  int inSight = 0, inside = 0;
  for (const char* name : {"Car", "Walker"})
    for (SceneObject* o : Live(name)) {
      const vec3 p = o->transform().position();
      const float d = glm::length(vec3(p.x, 0, p.z));
      EXPECT_GE(d, 5.f);
      EXPECT_LE(d, manager->maxSpawnDistance);
      inSight += manager->InView(p);
      inside += d < manager->minSpawnDistance;
    }
  EXPECT_GT(inSight, 0) << "the street ahead is not left empty";
  EXPECT_GT(inside, 0) << "nor the one he stands in";

  // Only the first round: what is removed later comes back out of sight.
  for (SceneObject* c : Live("Car")) scene().Destroy(*c);
  spawnedNodes.clear();
  StepSeconds(4);
  EXPECT_EQ(manager->currentVehicles, 12);
  for (SceneObject* c : Live("Car")) {
    const vec3 p = c->transform().position();
    EXPECT_FALSE(manager->InView(p));
    EXPECT_GE(glm::length(vec3(p.x, 0, p.z)), manager->minSpawnDistance);
  }
}

}  // namespace
