// Which tag each rule sees on the cars the game really builds: the
// player's car, as the gameplay controller hands it over, and a traffic
// car, as the traffic builds it. Each car is put into each rule's trigger
// in turn; a probe trigger writes down what enters it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/scenes/Cars.h"
#include "content/scenes/TrafficPieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/GameSuccessPoint.h"
#include "game/vehicles/Pool.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::vec3;

// The tags of what entered: the collider's own and its car's root.
struct Probe : engine::Component {
  std::vector<std::pair<std::string, std::string>> seen;
  void OnTriggerEnter(engine::Collider& c) override {
    const engine::RigidBody* body = c.attachedRigidbody();
    seen.emplace_back(c.object().tag(), body ? body->object().tag() : "");
  }
  // The root tags of the colliders that entered with `colliderTag`.
  std::vector<std::string> RootsWith(const std::string& colliderTag) const {
    std::vector<std::string> out;
    for (const auto& [own, root] : seen)
      if (own == colliderTag) out.push_back(root);
    return out;
  }
  bool AnyColliderTagged(const std::string& tag) const {
    for (const auto& [own, root] : seen)
      if (own == tag) return true;
    return false;
  }
};

class CarTagsTest : public testing_support::SceneFixture {
 protected:
  SceneObject* playerCar = nullptr;
  SceneObject* trafficCar = nullptr;
  Probe* probe = nullptr;
  vec3 finishAt{0, 3, 100}, waterAt{0, 3, 200}, probeAt{0, 3, 300};

  static engine::BoxCollider& Trigger(Scene& s, const char* name, vec3 at) {
    auto& b = Box(s, name, at, vec3(10, 6, 10));
    b.SetTrigger(true);
    return b;
  }

  void Build() {
    GlobalConstant::Mode = GameMode::Chase;
    LoadScene([&](Scene& s) {
      Box(s, "Ground", vec3(0, -0.5f, 0), vec3(60, 1, 60));
      auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
      gc.playerCar = content::PlayerCars();
      auto& start = s.CreateObject("Car Start");
      start.transform().SetPosition(vec3(0, 0.6f, 0));
      gc.chaseModeHandler.playerCarPos = {start};
      gc.chaseModeHandler.player_y = {0};
      auto& finish = Trigger(s, "Finish", finishAt).object();
      finish.AddComponent<GameSuccessPoint>();
      finish.SetActive(false);
      gc.chaseModeHandler.finisedPoint = {finish};
      Trigger(s, "Water", waterAt).object().AddComponent<Pool>();
      probe = &Trigger(s, "Probe", probeAt).object().AddComponent<Probe>();

      auto& a = s.CreateObject("Node A");
      a.transform().SetPosition(vec3(20, 0, 0));
      auto& b = s.CreateObject("Node B");
      b.transform().SetPosition(vec3(20, 0, 50));
      kits::PathNode::Link(a.AddComponent<kits::PathNode>(), b.AddComponent<kits::PathNode>());
      trafficCar = &content::MakeTrafficCar(s, *a.GetComponent<kits::PathNode>());
    });
    Step(2);
    playerCar = GameController::Instance->MainPlayer.get();
  }

  // Puts the car into the volume (the other one stays far off) and lets
  // the physics see it.
  void Into(SceneObject& car, vec3 at) {
    car.transform().SetPosition(at);
    Step(4, 0.02f);
    car.transform().SetPosition(vec3(car.transform().position().x, 0.6f, -20));
    Step(4, 0.02f);
  }
};

TEST_F(CarTagsTest, EachRuleSeesTheTagItTestsOnThePlayersCarAndOnTraffic) {
  Build();
  ASSERT_TRUE(playerCar && trafficCar);
  ASSERT_NE(playerCar, trafficCar);

  struct Row {
    const char* rule;
    bool player, traffic;  // does the rule take the car
  };
  std::vector<std::pair<Row, std::pair<bool, bool>>> results;

  // What the probe sees: the hull enters as "vehicle_collider" and names
  // its car's root; the root's own trigger enters with the root's tag.
  Into(*playerCar, probeAt);
  const std::vector<std::string> playerRoots = probe->RootsWith("vehicle_collider");
  const bool playerTaggedVehicle = probe->AnyColliderTagged("Vehicle");
  const bool playerTaggedDriven = probe->AnyColliderTagged("P_Vehicle");
  probe->seen.clear();
  Into(*trafficCar, probeAt);
  const std::vector<std::string> trafficRoots = probe->RootsWith("vehicle_collider");
  const bool trafficTaggedVehicle = probe->AnyColliderTagged("Vehicle");
  ASSERT_EQ(playerRoots, std::vector<std::string>{"P_Vehicle"}) << "one hull, on the driven car";
  ASSERT_EQ(trafficRoots, std::vector<std::string>{"Vehicle"});
  EXPECT_TRUE(playerTaggedDriven) << "the driven car's root enters with its own tag";
  EXPECT_FALSE(probe->AnyColliderTagged("P_Vehicle")) << "traffic is never the driven car";

  // Coins take a collider tagged "Vehicle"; crashes read the body's root;
  // run-overs take either tag.
  auto runsOver = [](const std::string& root) { return root == "Vehicle" || root == "P_Vehicle"; };
  results.push_back(
      {{"coins: a collider tagged Vehicle", false, true}, {playerTaggedVehicle, trafficTaggedVehicle}});
  results.push_back({{"crashes: the body's root tagged Vehicle", false, true},
                     {playerRoots[0] == "Vehicle", trafficRoots[0] == "Vehicle"}});
  results.push_back({{"run-overs: Vehicle or P_Vehicle", true, true},
                     {runsOver(playerRoots[0]), runsOver(trafficRoots[0])}});

  ASSERT_TRUE(GameController::Instance->chaseModeHandler.finisedPoint[0]->activeSelf())
      << "armed by the set-up";
  Into(*trafficCar, finishAt);
  const bool trafficFinishes = GlobalConstant::isGameSuccess;
  Into(*playerCar, finishAt);
  results.push_back({{"finish: the hull tagged vehicle_collider, the player's", true, false},
                     {GlobalConstant::isGameSuccess, trafficFinishes}});

  GlobalConstant::isGameOver = false;
  Into(*trafficCar, waterAt);
  const bool trafficDrowns = GlobalConstant::isGameOver;
  Into(*playerCar, waterAt);
  results.push_back({{"water: any of the three tags, the player's", true, false},
                     {GlobalConstant::isGameOver, trafficDrowns}});

  for (const auto& [row, got] : results) {
    SCOPED_TRACE(row.rule);
    EXPECT_EQ(got.first, row.player) << "the player's car";
    EXPECT_EQ(got.second, row.traffic) << "the traffic car";
  }
}

}  // namespace
