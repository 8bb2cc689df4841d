// Far traffic: a car out of the hero's reach leaves the physics world and
// is moved along its lane by its own planner, and comes back onto its wheels
// at its speed; cars keep their distance whichever of the two moves them.
#include <gtest/gtest.h>

#include "kits/traffic/SimulationDetail.h"
#include "kits/traffic/TrafficManager.h"
#include "tests/kits/vehicles/LaneFixture.h"

using namespace engine;
using kits::PathNode;
using vehicles_test::LaneFixture;

namespace {

class TrafficDetailTest : public LaneFixture {
 protected:
  SceneObject* focus = nullptr;
  kits::SimulationDetail* detail = nullptr;

  // The hero stand-in the detail measures from, and the detail itself.
  void Focus(Scene& s, vec3 at) {
    focus = &s.CreateObject("focus");
    focus->transform().SetPosition(at);
    auto& control = s.CreateObject("traffic");
    control.AddComponent<kits::TrafficManager>().player = focus;
    detail = &control.AddComponent<kits::SimulationDetail>();
  }
  kits::VehicleParts Car(Scene& s, PathNode& node, float cruise) {
    kits::VehicleRecipe r;
    r.status = kits::VehicleStatus::AI;
    r.position = node.transform().position();
    kits::VehicleParts car = kits::BuildVehicle(s, r);
    car.ai->laneMode = kits::LaneMode::Centre;
    car.ai->cruiseSpeedKmh = cruise;
    car.ai->PlaceOnPath(node);
    return car;
  }
  static bool InWorld(const kits::VehicleParts& car) {
    return car.root->GetComponent<RigidBody>()->enabled();
  }
};

TEST_F(TrafficDetailTest, FarCarKeepsToItsLoopAndComesBackOnItsWheelsAtSpeed) {
  kits::VehicleParts car;
  LoadScene([&](Scene& s) {
    Ground(s);
    // A 100 m square block with square corners, a node every 25 m.
    std::vector<vec3> pts;
    const vec3 corners[4] = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k)
        pts.push_back(corners[c] + (corners[(c + 1) % 4] - corners[c]) * (float(k) / 4.f));
    Path(s, pts, true);
    car = Car(s, *nodes[1], 36.f);
    Focus(s, {0, 0, 400});
  });
  StepSeconds(3.f);
  ASSERT_TRUE(car.ai->isFar()) << car.ai->stateText;
  const float rideY = car.root->transform().position().y;
  EXPECT_FALSE(InWorld(car));
  float worst = 0.f, travelled = 0.f;
  vec3 last = car.root->transform().position();
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    const vec3 p = car.root->transform().position();
    travelled += glm::length(vec3(p.x - last.x, 0, p.z - last.z));
    last = p;
    worst = std::max(worst, OffLane(*car.ai));
    ASSERT_TRUE(car.ai->isFar());
    ASSERT_NEAR(p.y, rideY, 0.05f);
  }
  // Round the corners no wider than a driven car swings, and on at most
  // its cruising pace, slowed for the bends.
  EXPECT_LT(worst, 2.f);
  EXPECT_GT(travelled, 20.f * 6.f);
  EXPECT_LT(travelled, 20.f * 10.1f);

  // The hero comes within reach: the car is driven again, at the speed it
  // had, on its wheels, neither dropped nor sunk.
  const vec3 at = car.root->transform().position();
  focus->transform().SetPosition(at + vec3(0, 0, 40));
  StepSeconds(0.3f);
  ASSERT_FALSE(car.ai->isFar());
  EXPECT_TRUE(InWorld(car));
  StepSeconds(1.f);
  EXPECT_EQ(car.drive->groundedWheels(), int(car.drive->wheels().size()));
  EXPECT_NEAR(car.root->transform().position().y, rideY, 0.1f);
  EXPECT_GT(car.drive->speed(), 10.f);
  EXPECT_LT(OffLane(*car.ai), 2.f);
}

// One car stands in the lane, another comes up behind it; either of them
// may be the far one. The one behind stops short of the other's tail.
TEST_F(TrafficDetailTest, CarsQueueWhicheverOfThemIsFar) {
  struct Case {
    const char* name;
    bool leaderFar;
  };
  for (const Case c :
       {Case{"far car behind a driven one", false}, Case{"driven car behind a far one", true}}) {
    SCOPED_TRACE(c.name);
    kits::VehicleParts leader, follower;
    LoadScene([&](Scene& s) {
      Ground(s);
      std::vector<vec3> pts;
      for (int k = 0; k <= 8; ++k) pts.push_back({0, 0, -200.f + 50.f * float(k)});
      Path(s, pts, false);
      leader = Car(s, *nodes[5], 0.f);  // at z = 50, held
      follower = Car(s, *nodes[2], 40.f);
      Focus(s, {0, 0, c.leaderFar ? -400.f : 50.f});
      // The hero walks beside whichever car must stay driven.
      detail->nearRadius = 8.f;
      detail->viewRadius = 8.f;
      detail->margin = 2.f;
    });
    for (int i = 0; i < 60 * 20; ++i) {
      if (c.leaderFar) focus->transform().SetPosition(follower.root->transform().position() + vec3(4, 0, 0));
      Step();
    }
    ASSERT_EQ(leader.ai->isFar(), c.leaderFar);
    ASSERT_EQ(follower.ai->isFar(), !c.leaderFar);
    const float gap = leader.root->transform().position().z - follower.root->transform().position().z;
    // Centre to centre: two half lengths of a saloon and a little air.
    EXPECT_GT(gap, 5.5f);
    EXPECT_LT(gap, 16.f);
    EXPECT_LT(std::fabs(follower.ai->isFar() ? 0.f : follower.drive->speed()), 2.f);
  }
}

TEST_F(TrafficDetailTest, WhoeverTakesAFarCarOverDrivesItOnItsWheels) {
  for (kits::VehicleStatus taken :
       {kits::VehicleStatus::Player, kits::VehicleStatus::ChasePlayer, kits::VehicleStatus::EmptyOn}) {
    SCOPED_TRACE(int(taken));
    kits::VehicleParts car;
    LoadScene([&](Scene& s) {
      Ground(s);
      Path(s, {{0, 0, -100}, {0, 0, 0}, {0, 0, 100}, {0, 0, 200}}, false);
      car = Car(s, *nodes[0], 30.f);
      Focus(s, {300, 0, 0});
    });
    StepSeconds(3.f);
    ASSERT_TRUE(car.ai->isFar());
    car.ai->vehicleStatus = taken;
    StepSeconds(0.03f);  // its next physics step
    EXPECT_FALSE(car.ai->isFar());
    EXPECT_TRUE(InWorld(car));
    StepSeconds(3.f);
    EXPECT_FALSE(car.ai->isFar());
  }
}

}  // namespace
