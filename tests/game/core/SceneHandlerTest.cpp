// The world-section trigger, entered through the physics world by the
// player on foot, a player-driven car, a traffic car and a pedestrian.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/SceneHandler.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Builds a world with two sections, a next point and a trigger box at the origin, then sends a
// ball through the box and checks which objects are active. Build comes before Mover, since Mover
// adds its ball to the scene that Build loaded. The pointers are replaced by the next Build and
// must not be kept across it.
class SceneHandlerTest : public physics_test::PhysicsFixture {
 protected:
  SceneObject* trigger = nullptr;
  SceneObject* ahead = nullptr;
  SceneObject* behind = nullptr;
  SceneObject* next = nullptr;

  void Build() {
    LoadScene([&](Scene& s) {
      ahead = &s.CreateObject("SectionAhead");
      ahead->SetActive(false);
      behind = &s.CreateObject("SectionBehind");
      next = &s.CreateObject("NextPoint");
      next->SetActive(false);
      auto& box = StaticBox(s, "SectionTrigger", {0, 0, 0}, {4, 4, 4});
      box.SetTrigger(true);
      trigger = &box.object();
      auto& handler = trigger->AddComponent<SceneHandler>();
      handler.activePart = ahead;
      handler.deactivePart = behind;
      handler.nextPoint = next;
    });
  }

  // Something that moves through the trigger along x.
  SceneObject& Mover(const char* name, const char* tag, bool hasAi, kits::VehicleStatus status, float startX) {
    auto& body = Ball(scene(), name, {startX, 0, 0}, 0.5f);
    // There is no floor in this scene, so gravity would pull the ball down off its line through
    // the trigger.
    body.useGravity = false;
    body.SetVelocity({10, 0, 0});
    body.object().SetTag(tag);
    // The status takes effect only on a mover with an AI; for the others the table's value is
    // ignored.
    if (hasAi) body.object().AddComponent<kits::VehicleAI>().vehicleStatus = status;
    return body.object();
  }
};

TEST_F(SceneHandlerTest, OnlyThePlayerOnFootOrDrivingSwapsTheSections) {
  struct Case {
    const char* who;
    const char* tag;
    bool hasAi;
    kits::VehicleStatus status;
    bool fires;
  };
  const Case cases[] = {
      {"player on foot", "Player", false, kits::VehicleStatus::EmptyOff, true},
      {"player-driven car", "Vehicle", true, kits::VehicleStatus::Player, true},
      {"traffic car", "Vehicle", true, kits::VehicleStatus::AI, false},
      {"chasing police car", "Vehicle", true, kits::VehicleStatus::ChasePlayer, false},
      {"parked car", "Vehicle", true, kits::VehicleStatus::EmptyOn, false},
      {"pedestrian", "Human", false, kits::VehicleStatus::EmptyOff, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    // A trigger that fires switches itself off and flips the sections, so a row needs a new scene
    // to start from the same state.
    Build();
    Mover(c.who, c.tag, c.hasAi, c.status, -6);
    StepFixed(100);  // 20 m: through the trigger and out
    EXPECT_EQ(ahead->activeSelf(), c.fires);
    EXPECT_EQ(behind->activeSelf(), !c.fires);
    EXPECT_EQ(next->activeSelf(), c.fires);
    EXPECT_EQ(trigger->activeSelf(), !c.fires) << "a trigger that fired disappears";
  }
}

TEST_F(SceneHandlerTest, FiresOnceEvenWhenThePlayerComesBack) {
  Build();
  Mover("first pass", "Player", false, kits::VehicleStatus::EmptyOff, -6);
  StepFixed(100);
  ASSERT_TRUE(ahead->activeSelf());
  // Another section change elsewhere puts things back; this trigger is gone.
  ahead->SetActive(false);
  behind->SetActive(true);
  // This is a second ball with the same tag; the first is already past the trigger and moving
  // away. The sections staying as they were put back shows that the trigger no longer reacts.
  Mover("second pass", "Player", false, kits::VehicleStatus::EmptyOff, -6);
  StepFixed(100);
  EXPECT_FALSE(ahead->activeSelf());
  EXPECT_TRUE(behind->activeSelf());
}

}  // namespace
