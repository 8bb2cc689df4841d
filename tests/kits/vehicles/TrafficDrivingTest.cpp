// Traffic driving: along the path nodes in the lane, and stopping behind
// what blocks the lane.
#include <gtest/gtest.h>

#include <set>

#include "tests/kits/vehicles/LaneFixture.h"

using namespace engine;
using kits::PathNode;
using vehicles_test::LaneFixture;

namespace {

class TrafficDrivingTest : public LaneFixture {};

TEST_F(TrafficDrivingTest, FollowsALoopOfNodesInItsLane) {
  kits::VehicleParts car;
  LoadScene([&](Scene& s) {
    Ground(s);
    // A 100 m square block, counter-clockwise, a node every 25 m, corners
    // marked as junctions.
    std::vector<vec3> pts;
    const vec3 corners[4] = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    for (int c = 0; c < 4; ++c) {
      const vec3 a = corners[c], b = corners[(c + 1) % 4];
      for (int k = 0; k < 4; ++k) pts.push_back(a + (b - a) * (float(k) / 4.f));
    }
    Path(s, pts, true);
    for (size_t i = 0; i < nodes.size(); i += 4) nodes[i]->isJunction = true;
    kits::VehicleRecipe r;
    r.status = kits::VehicleStatus::AI;
    car = kits::BuildVehicle(s, r);
    car.ai->laneMode = kits::LaneMode::Right;
    car.ai->PlaceOnPath(*nodes[1]);
  });
  std::set<PathNode*> visited;
  float worst = 0.f, sum = 0.f;
  int samples = 0;
  bool sawJunction = false;
  for (int i = 0; i < 60 * 50; ++i) {  // 50 s: more than one lap at 40 km/h
    Step();
    visited.insert(car.ai->currentNode.get());
    sawJunction |= car.ai->stateText == "Junction";
    if (i > 120 && i % 15 == 0) {
      const float off = OffLane(*car.ai);
      worst = std::max(worst, off);
      sum += off;
      ++samples;
    }
  }
  EXPECT_EQ(visited.size(), nodes.size()) << "went all the way round";
  EXPECT_LT(sum / float(samples), 0.8f) << "keeps to the middle of its lane";
  EXPECT_LT(worst, 2.5f) << "even round the corners";
  EXPECT_TRUE(sawJunction);
  EXPECT_GT(car.root->transform().up().y, 0.95f);
  EXPECT_EQ(car.drive->groundedWheels(), 4);
}

TEST_F(TrafficDrivingTest, LeftLaneKeepsToTheOtherSide) {
  kits::VehicleParts car;
  LoadScene([&](Scene& s) {
    Ground(s);
    Path(s, {{0, 0, -150}, {0, 0, 0}, {0, 0, 150}, {0, 0, 300}}, false);
    car = kits::BuildVehicle(s, {});
    car.ai->laneMode = kits::LaneMode::Left;
    car.ai->PlaceOnPath(*nodes[0]);
  });
  StepSeconds(8.f);
  // Heading +z, the left lane is on -x.
  EXPECT_NEAR(car.root->transform().position().x, -nodes[0]->laneWidth * 0.5f, 0.5f);
  EXPECT_GT(car.drive->speed(), car.ai->cruiseSpeedKmh - 8.f);
}

TEST_F(TrafficDrivingTest, StopsBehindABlockingCarAndGoesOnOnceItLeaves) {
  kits::VehicleParts car, blocker;
  LoadScene([&](Scene& s) {
    Ground(s);
    Path(s, {{0, 0, -150}, {0, 0, 0}, {0, 0, 150}, {0, 0, 300}}, false);
    car = kits::BuildVehicle(s, {});
    car.ai->PlaceOnPath(*nodes[0]);
    kits::VehicleRecipe parked;
    parked.status = kits::VehicleStatus::EmptyOff;
    parked.position = {nodes[0]->laneWidth * 0.5f, 0, 0};  // in the right lane
    blocker = kits::BuildVehicle(s, parked);
  });
  StepSeconds(2.f);
  const vec3 blockerAt = blocker.root->transform().position();
  bool braked = false;
  for (int i = 0; i < 60 * 25; ++i) {
    Step();
    braked |= car.ai->stateText == "Braking";
  }
  EXPECT_TRUE(braked) << "slowed before stopping";
  EXPECT_EQ(car.ai->stateText, "Blocked");
  EXPECT_EQ(car.ai->obstacle(), blocker.root);
  EXPECT_LT(std::fabs(car.drive->speed()), 1.f);
  const float gap = blockerAt.z - car.root->transform().position().z - car.size.z;
  EXPECT_GT(gap, 1.f) << "no contact";
  EXPECT_LT(gap, car.ai->stopDistance + 1.5f) << "closes up to the stop distance";
  EXPECT_LT(glm::length(blocker.root->transform().position() - blockerAt), 0.05f) << "never pushed";

  scene().Destroy(*blocker.root);
  StepSeconds(6.f);
  EXPECT_EQ(car.ai->stateText, "Driving");
  EXPECT_GT(car.drive->speed(), 20.f);
}

TEST_F(TrafficDrivingTest, ChasingCarHeadsForItsTargetAndRamsIt) {
  kits::VehicleParts car;
  SceneObject* hero = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    hero = &Box(s, "hero", {60, 1, 40}, {1, 2, 1}).object();
    hero->SetTag("Player");
    kits::VehicleRecipe r;
    r.status = kits::VehicleStatus::ChasePlayer;
    car = kits::BuildVehicle(s, r);
    car.ai->chaseTarget = hero;
  });
  const float start = glm::length(hero->transform().position() - car.root->transform().position());
  StepSeconds(10.f);
  EXPECT_EQ(car.ai->stateText, "Chasing");
  EXPECT_LT(glm::length(hero->transform().position() - car.root->transform().position()), 6.f)
      << "from " << start << " m away, and its target does not stop it";
}

// The player's car stands at the kerb, the hero in it; a chaser already
// has its nose on the car's flank, where its sensor rays start inside the
// hull and see nothing. It must hold there, not shove the car sideways.
TEST_F(TrafficDrivingTest, ChaserNoseToThePlayersParkedCarDoesNotShoveIt) {
  kits::VehicleParts parked, chaser;
  LoadScene([&](Scene& s) {
    Ground(s);
    kits::VehicleRecipe p;
    p.position = {60, 0, 40};
    p.heading = 90;  // faces +x: its flank faces -z
    p.status = kits::VehicleStatus::EmptyOn;
    parked = kits::BuildVehicle(s, p);
    auto& hero = s.CreateObject("hero", &parked.root->transform());
    hero.SetTag("Player");
    kits::VehicleRecipe c;
    c.status = kits::VehicleStatus::ChasePlayer;
    chaser = kits::BuildVehicle(s, c);
    const float gap = 0.5f * (parked.size.x + chaser.size.z) + 0.02f;
    chaser.root->transform().SetPosition({60, 0, 40 - gap});
    chaser.ai->chaseTarget = &hero;
  });
  StepSeconds(1.f);
  const vec3 at = parked.root->transform().position();
  StepSeconds(5.f);
  const vec3 moved = parked.root->transform().position() - at;
  EXPECT_LT(glm::length(vec3(moved.x, 0, moved.z)), 0.1f) << "pushed " << moved.z << " m sideways";
  EXPECT_LT(std::fabs(chaser.drive->speed()), 2.f);
}

}  // namespace

namespace {

// A right turn at a city crossing: two 7 m roads meet in a square
// intersection with kerbs 0.15 m high on its four corners; the lane runs
// 1.75 m from the kerb, east along one road, then south down the other.
class CornerTest : public TrafficDrivingTest {
 protected:
  kits::VehicleParts Build(kits::VehicleShape shape) {
    kits::VehicleParts car;
    LoadScene([&](Scene& s) {
      Ground(s);
      for (float x : {-63.5f, 63.5f})
        for (float z : {-63.5f, 63.5f}) Box(s, "kerb", {x, 0.075f, z}, {120, 0.15f, 120});
      std::vector<vec3> pts;
      for (float x = -50; x < -2; x += 12) pts.push_back({x, 0, -1.75f});
      const size_t corner = pts.size();
      pts.push_back({-1.75f, 0, -1.75f});
      for (float z = -14; z > -80; z -= 12) pts.push_back({-1.75f, 0, z});
      Path(s, pts, false);
      nodes[corner]->isJunction = true;
      kits::VehicleRecipe r;
      r.shape = shape;
      r.status = kits::VehicleStatus::AI;
      car = kits::BuildVehicle(s, r);
      car.ai->laneMode = kits::LaneMode::Centre;
      car.ai->cruiseSpeedKmh = 40.f;
      car.ai->PlaceOnPath(*nodes[0]);
    });
    return car;
  }
};

TEST_F(CornerTest, EveryShapeTakesASquareRightTurnAtACrossing) {
  // How far the body's centre may swing out past its lane's centre line
  // while it turns: a car keeps out of the oncoming lane's far half, the
  // long truck (an 8 m turning circle) out of the far kerb.
  struct Case {
    kits::VehicleShape shape;
    float swing;
  } cases[] = {{kits::VehicleShape::Sedan, 1.2f},
               {kits::VehicleShape::SportsCar, 1.4f},
               {kits::VehicleShape::Van, 1.5f},
               {kits::VehicleShape::Truck, 2.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shape));
    kits::VehicleParts car = Build(c.shape);
    float wide = -10.f;
    for (int i = 0; i < 60 * 20; ++i) {
      Step();
      const vec3 q = car.root->transform().position();
      if (q.z < -3.f && q.z > -20.f) wide = std::max(wide, q.x);
    }
    const vec3 p = car.root->transform().position();
    EXPECT_LT(p.z, -40.f) << "drove on down the side road";
    EXPECT_NEAR(p.x, -1.75f, 1.f) << "back in its lane";
    EXPECT_LT(wide + 1.75f, c.swing) << "swung out of its lane in the turn";
  }
}

TEST_F(TrafficDrivingTest, ACarStuckAgainstWhatItCannotSeeBacksOffAndTriesAgain) {
  kits::VehicleParts car;
  LoadScene([&](Scene& s) {
    Ground(s);
    Path(s, {{0, 0, -20}, {0, 0, 20}, {0, 0, 60}, {0, 0, 100}}, false);
    // A low wall across the lane: static scenery, which the sensors leave
    // to the path.
    Box(s, "wall", {0, 0.5f, 30}, {8, 1, 0.5f});
    car = kits::BuildVehicle(s, {});
    car.ai->laneMode = kits::LaneMode::Centre;
    car.ai->PlaceOnPath(*nodes[0]);
  });
  float front = -1e9f, back = 1e9f;
  bool reversed = false, triedAgain = false;
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    const float z = car.root->transform().position().z;
    if (car.ai->stateText == "Reversing") reversed = true;
    if (!reversed) front = std::max(front, z);
    else back = std::min(back, z);
    if (reversed && car.ai->stateText == "Driving") triedAgain = true;
  }
  EXPECT_TRUE(reversed);
  EXPECT_GT(front - back, 1.f) << "backed away from the wall";
  EXPECT_TRUE(triedAgain);
}

TEST_F(TrafficDrivingTest, OfTwoCarsNoseToNoseTheYoungerBacksOff) {
  kits::VehicleParts older, younger;
  std::vector<PathNode*> north, south;
  LoadScene([&](Scene& s) {
    Ground(s);
    Path(s, {{0, 0, -40}, {0, 0, 0}, {0, 0, 40}, {0, 0, 80}}, false);
    north = nodes;
    Path(s, {{0.5f, 0, 40}, {0.5f, 0, 0}, {0.5f, 0, -40}, {0.5f, 0, -80}}, false);
    south = nodes;
    older = kits::BuildVehicle(s, {});
    older.ai->laneMode = kits::LaneMode::Centre;
    older.ai->PlaceOnPath(*north[0]);
    younger = kits::BuildVehicle(s, {});
    younger.ai->laneMode = kits::LaneMode::Centre;
    younger.ai->PlaceOnPath(*south[0]);
  });
  ASSERT_GT(younger.root->id(), older.root->id());
  StepSeconds(5.5f);  // they meet in the middle and stop
  ASSERT_EQ(older.ai->stateText, "Blocked");
  const vec3 o = older.root->transform().position(), y = younger.root->transform().position();
  bool backed = false;
  for (int i = 0; i < 60 * 5; ++i) {
    Step();
    backed |= younger.ai->stateText == "Reversing";
    EXPECT_NE(older.ai->stateText, "Reversing");
  }
  EXPECT_TRUE(backed);
  EXPECT_GT(younger.root->transform().position().z - y.z, 1.f) << "the younger made room";
  EXPECT_GT(older.root->transform().position().z, o.z - 0.3f) << "the older never gave way";
}

}  // namespace
