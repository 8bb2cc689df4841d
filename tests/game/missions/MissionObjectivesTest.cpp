// The finish triggers, the water, the net under a map and the guidance
// arrow, driven through the physics world by cars built the way content
// builds them: the status on the root, the hull on a tagged child.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/ArrowManager.h"
#include "game/missions/BelowGroundWatch.h"
#include "game/missions/GameSuccessPoint.h"
#include "game/missions/MegaRampFinishedPoint.h"
#include "game/vehicles/Pool.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

using kits::VehicleStatus;

// Cars and walkers are rolled through trigger volumes, or moved by hand, to see which of them win
// or lose a level. The result is read from flags in GlobalConstant and, in places, from the log,
// which this helper searches for a piece of text. The flags outlive a scene, so tests that run
// several level rows reset them before loading the next one. The arrow is tested both as plain
// vector arithmetic and as a component that turns an object towards a target.
bool Logged(const std::string& text) {
  for (const std::string& line : Log::Lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Puts the trigger at the origin and a mover 6 m before it. Mover works on the current scene, so a
// test loads its scene with TriggerWith first.
class MissionObjectivesTest : public physics_test::PhysicsFixture {
 protected:
  // Something that rolls through the trigger at the origin along x: a root
  // tagged rootTag with a body (and an AI holding the status when hasAi),
  // its collider on a child tagged colliderTag, or on the root itself when
  // colliderTag is empty.
  SceneObject& Mover(const char* rootTag, const char* colliderTag, bool hasAi, VehicleStatus status) {
    auto& root = scene().CreateObject("Mover");
    root.SetTag(rootTag);
    root.transform().SetPosition({-6, 0, 0});
    // The trigger sees the object that holds the collider, as the logged name Hull shows, while
    // the AI sits on the root. With a child hull a handler therefore has to look up from the
    // collider to find the status.
    SceneObject* holder = &root;
    if (*colliderTag) {
      holder = &scene().CreateObject("Hull", &root.transform());
      holder->SetTag(colliderTag);
    }
    holder->AddComponent<BoxCollider>().size = vec3(1);
    auto& body = root.AddComponent<RigidBody>();
    body.useGravity = false;
    body.SetVelocity({10, 0, 0});
    if (hasAi) root.AddComponent<kits::VehicleAI>().vehicleStatus = status;
    return root;
  }

  // The component comes back by reference so that a test can fill in its optional members while
  // the scene is still being built.
  template <typename T>
  T& TriggerWith(Scene& s) {
    auto& box = StaticBox(s, "Trigger", {0, 0, 0}, {4, 4, 4});
    box.SetTrigger(true);
    return box.object().AddComponent<T>();
  }
};

// One row for the finish and the water tables. The status matters only with hasAi, and counts says
// whether the level's flag must be set.
struct EnterCase {
  const char* who;
  const char* rootTag;
  const char* colliderTag;
  bool hasAi;
  VehicleStatus status;
  bool counts;
};

// Who completes a finish: the hull of the player's own car, nothing else.
constexpr EnterCase kFinishCases[] = {
    {"the player's car, its hull", "P_Vehicle", "vehicle_collider", true, VehicleStatus::Player, true},
    {"a traffic car's hull", "Vehicle", "vehicle_collider", true, VehicleStatus::AI, false},
    {"a parked car's hull", "Vehicle", "vehicle_collider", true, VehicleStatus::EmptyOn, false},
    {"the player's car, a collider on its root", "P_Vehicle", "", true, VehicleStatus::Player, false},
    {"the hero on foot", "Player", "", false, VehicleStatus::EmptyOff, false},
};

// The hull tag alone is not enough, since traffic has it too. The player's status alone is not
// either: the same car with its collider on the root does not count. The water test is less strict
// and accepts that car.
TEST_F(MissionObjectivesTest, OnlyThePlayersCarCompletesAChaseFinish) {
  for (const EnterCase& c : kFinishCases) {
    SCOPED_TRACE(c.who);
    // Without this, a win from an earlier row would still be set when a row that must not win is
    // checked.
    GlobalConstant::Reset();
    SceneObject *mainCamera = nullptr, *pointCamera = nullptr, *effect = nullptr;
    LoadScene([&](Scene& s) {
      mainCamera = &s.CreateObject("Main Camera");
      pointCamera = &s.CreateObject("Point Camera");
      pointCamera->SetActive(false);
      effect = &s.CreateObject("Effect");
      effect->SetActive(false);
      auto& point = TriggerWith<GameSuccessPoint>(s);
      point.MainCamera = *mainCamera;
      point.PointCamera = *pointCamera;
      point.successPartcile = *effect;
    });
    Mover(c.rootTag, c.colliderTag, c.hasAi, c.status);
    StepFixed(100);  // 20 m: through the trigger and out
    EXPECT_EQ(GlobalConstant::isGameSuccess, c.counts);
    EXPECT_EQ(mainCamera->activeSelf(), !c.counts);
    EXPECT_EQ(pointCamera->activeSelf(), c.counts);
    EXPECT_EQ(effect->activeSelf(), c.counts);
  }
}

TEST_F(MissionObjectivesTest, AFinishWithoutEffectOrCamerasStillWins) {
  LoadScene([&](Scene& s) { TriggerWith<GameSuccessPoint>(s); });
  Mover("P_Vehicle", "vehicle_collider", true, VehicleStatus::Player);
  StepFixed(100);
  EXPECT_TRUE(GlobalConstant::isGameSuccess);
}

TEST_F(MissionObjectivesTest, TheMegaRampWinsTwentySecondsAfterTouchDownUnlessTheGameIsLostFirst) {
  struct Case {
    const char* what;
    float overAt;  // seconds after the entry; negative: never
    bool wins;
  };
  for (const Case c : {Case{"a clean landing", -1, true}, Case{"lost within the wait", 10, false},
                       Case{"lost at the last moment", 19.8f, false}}) {
    SCOPED_TRACE(c.what);
    GlobalConstant::Reset();
    // Log lines outlast a scene, so old ones would satisfy the checks for this row.
    Log::Clear();
    LoadScene([&](Scene& s) { TriggerWith<MegaRampFinishedPoint>(s); });
    Mover("P_Vehicle", "vehicle_collider", true, VehicleStatus::Player);
    StepFixed(40);  // enters after about 0.4 s
    EXPECT_TRUE(Logged("isCollision_On"));
    EXPECT_TRUE(Logged("Hull")) << "the entering object's name is logged";
    if (c.overAt >= 0) {
      // 40 steps have run and the entry came at about step 20, so 20 of them already count towards
      // overAt. For 10 s that leaves 500 - 20 = 480 steps.
      StepFixed(int(c.overAt / 0.02f) - 20);
      GlobalConstant::isGameOver = true;
    }
    // A negative overAt counts as 0 here: the clean run steps 950 times and stands at about 19.4 s
    // after the entry, so no win is due yet.
    StepFixed(int((19.0f - std::max(c.overAt, 0.f)) / 0.02f));
    EXPECT_FALSE(GlobalConstant::isGameSuccess) << "not before twenty seconds";
    StepFixed(100);
    EXPECT_EQ(GlobalConstant::isGameSuccess, c.wins);
  }
}

TEST_F(MissionObjectivesTest, ATrafficCarOnTheLandingDeckWinsNothing) {
  LoadScene([&](Scene& s) { TriggerWith<MegaRampFinishedPoint>(s); });
  Mover("Vehicle", "vehicle_collider", true, VehicleStatus::AI);
  // 1500 steps of 0.02 s are 30 s, longer than the wait before a win.
  StepFixed(60 * 25);
  EXPECT_FALSE(GlobalConstant::isGameSuccess);
  EXPECT_FALSE(Logged("isCollision_On"));
}

// The water: the player's car seen by any of its three tags, or the hero.
TEST_F(MissionObjectivesTest, WaterEndsTheLevelForThePlayerOnly) {
  const EnterCase cases[] = {
      {"the player's car, its hull", "P_Vehicle", "vehicle_collider", true, VehicleStatus::Player, true},
      {"the player's car tagged as traffic", "Vehicle", "", true, VehicleStatus::Player, true},
      {"the driven car, collider on the root", "P_Vehicle", "", true, VehicleStatus::Player, true},
      {"a traffic car's hull", "Vehicle", "vehicle_collider", true, VehicleStatus::AI, false},
      {"a traffic car", "Vehicle", "", true, VehicleStatus::AI, false},
      {"a chasing police car", "Vehicle", "vehicle_collider", true, VehicleStatus::ChasePlayer, false},
      {"a player-tagged box without an AI", "P_Vehicle", "", false, VehicleStatus::EmptyOff, false},
      {"the hero on foot", "Player", "", false, VehicleStatus::EmptyOff, true},
      {"a pedestrian", "Human", "", false, VehicleStatus::EmptyOff, false},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.who);
    GlobalConstant::Reset();
    LoadScene([&](Scene& s) { TriggerWith<Pool>(s); });
    Mover(c.rootTag, c.colliderTag, c.hasAi, c.status);
    StepFixed(100);
    EXPECT_EQ(GlobalConstant::isGameOver, c.counts);
  }
}

TEST_F(MissionObjectivesTest, AFallBelowTheMapEndsTheLevelOnce) {
  GlobalConstant::Mode = GameMode::Fighting;  // a controller that builds nothing
  SceneObject* car = nullptr;
  LoadScene([&](Scene& s) {
    car = &s.CreateObject("Car");
    auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
    gc.MainPlayer = *car;
    s.CreateObject("Net").AddComponent<BelowGroundWatch>().floorY = -15;
  });
  // This is 0.1 above the floor of -15 and the next position is 0.1 below it, so the test pins the
  // limit closely.
  car->transform().SetPosition({0, -14.9f, 0});
  Step(2);
  EXPECT_FALSE(GlobalConstant::isGameOver) << "still above the net";
  car->transform().SetPosition({0, -15.1f, 0});
  Step();
  EXPECT_TRUE(GlobalConstant::isGameOver);
  EXPECT_TRUE(Logged("fell off the map"));
}

TEST(ArrowRotateTowards, TurnsByAtMostTheStepAndKeepsItsLength) {
  struct Case {
    const char* what;
    vec3 from, to;
    float maxRadians;
    vec3 expected;
  };
  const float quarter = 3.14159265f / 2;
  // The target's length plays no part: (5, 0, 0) with a source of length 1 gives (1, 0, 0). A
  // quarter turn is about 1.57, so a step of 2 reaches the target, while half a quarter stops at
  // 45 degrees, where x and z are both the root of 0.5.
  const Case cases[] = {
      {"within the step: reaches the target", {0, 0, 1}, {5, 0, 0}, 2.f, {1, 0, 0}},
      {"half a quarter turn", {0, 0, 1}, {1, 0, 0}, quarter / 2, {std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
      {"the length stays the source's", {0, 0, 2}, {1, 0, 0}, 2.f, {2, 0, 0}},
      {"straight behind: turns about the vertical", {0, 0, 1}, {0, 0, -1}, quarter, {-1, 0, 0}},
      {"no target direction: unchanged", {0, 0, 1}, {0, 0, 0}, 2.f, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const vec3 got = ArrowManager::RotateTowards(c.from, c.to, c.maxRadians);
    EXPECT_NEAR(glm::length(got), glm::length(c.from), 1e-4f);
    // This picks out the straight-behind row. Opposite vectors have no single plane to turn in, so
    // the result may be at +x or -x; with the length already checked, zero y and z leave just
    // those two.
    if (c.to.z < 0 && c.from.z > 0 && glm::length(c.to) > 0) {
      // Either side of the turn is fine; it must stay level and be a quarter round.
      EXPECT_NEAR(got.y, 0, 1e-4f);
      EXPECT_NEAR(got.z, 0, 1e-4f);
      continue;
    }
    EXPECT_NEAR(glm::distance(got, c.expected), 0, 1e-4f);
  }
}

TEST_F(MissionObjectivesTest, TheArrowFacesItsObjectiveWithinAFrameAndRestsWithoutOne) {
  SceneObject *arrow = nullptr, *goal = nullptr;
  ArrowManager* manager = nullptr;
  GlobalConstant::Mode = GameMode::OpenWorld;
  LoadScene([&](Scene& s) {
    arrow = &s.CreateObject("Arrow");
    goal = &s.CreateObject("Goal");
    goal->transform().SetPosition({10, 0, 0});
    manager = &s.CreateObject("Hero").AddComponent<ArrowManager>();
    manager->arrow = *arrow;
  });
  Step(3);
  EXPECT_NEAR(glm::distance(arrow->transform().forward(), vec3(0, 0, 1)), 0, 1e-4f) << "no target: no turn";
  manager->target = *goal;
  // From +z to +x is a quarter turn and it has to be done in one frame; moving the goal to -z asks
  // for another.
  Step();
  EXPECT_NEAR(glm::distance(arrow->transform().forward(), vec3(1, 0, 0)), 0, 1e-3f);
  goal->transform().SetPosition({0, 0, -10});
  Step();
  EXPECT_NEAR(glm::distance(arrow->transform().forward(), vec3(0, 0, -1)), 0, 1e-3f) << "turns round at once";
  scene().Destroy(*goal);
  // With the target destroyed, the arrow must keep its last heading and not swing back to +z.
  Step(2);
  EXPECT_NEAR(glm::distance(arrow->transform().forward(), vec3(0, 0, -1)), 0, 1e-3f)
      << "a target that is gone";
}

TEST_F(MissionObjectivesTest, TheArrowSwitchesItselfOffOnTheShootingRange) {
  GlobalConstant::Mode = GameMode::Shooting;
  SceneObject* arrow = nullptr;
  ArrowManager* manager = nullptr;
  LoadScene([&](Scene& s) {
    arrow = &s.CreateObject("Arrow");
    auto& goal = s.CreateObject("Goal");
    goal.transform().SetPosition({10, 0, 0});
    manager = &s.CreateObject("Hero").AddComponent<ArrowManager>();
    manager->arrow = *arrow;
    manager->target = goal;
  });
  Step();
  EXPECT_FALSE(manager->enabled());
  EXPECT_FALSE(arrow->activeSelf()) << "no arrow over the shooter";
  GlobalConstant::Mode = GameMode::OpenWorld;
  // The mode now allows an arrow and the target lies towards +x, so an arrow still facing +z
  // proves that the manager has stayed off.
  Step(2);
  EXPECT_FALSE(manager->enabled()) << "off for the rest of the scene";
  EXPECT_NEAR(glm::distance(arrow->transform().forward(), vec3(0, 0, 1)), 0, 1e-4f);
}

}  // namespace
