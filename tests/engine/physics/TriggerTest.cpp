// Trigger enter, stay and exit, to both objects, including a trigger that
// goes away while something is inside it.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;

namespace {

class TriggerTest : public PhysicsFixture {
 protected:
  ContactLog* zoneLog = nullptr;
  ContactLog* ballLog = nullptr;
  RigidBody* ball = nullptr;
  BoxCollider* zone = nullptr;

  void Build(vec3 ballStart) {
    LoadScene([&](Scene& s) {
      zone = &StaticBox(s, "zone", {0, 0, 0}, {2, 2, 2});
      zone->SetTrigger(true);
      zoneLog = &zone->object().AddComponent<ContactLog>();
      ball = &Ball(s, "ball", ballStart, 0.25f);
      ball->useGravity = false;
      ballLog = &ball->object().AddComponent<ContactLog>();
    });
  }
};

TEST_F(TriggerTest, BallPassingThroughGetsEnterStaysThenExitOnBothSides) {
  Build({-3, 0, 0});
  ball->SetVelocity({5, 0, 0});
  StepFixed(100);  // 10 units: through the 2-wide zone and out
  for (ContactLog* log : {zoneLog, ballLog}) {
    const std::string other = log == zoneLog ? "ball" : "zone";
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "TriggerEnter " + other);
    EXPECT_EQ(log->events.back(), "TriggerExit " + other);
    EXPECT_EQ(log->Count("TriggerEnter " + other), 1);
    EXPECT_EQ(log->Count("TriggerExit " + other), 1);
    // 2.5 units inside at 0.1 per step: about 25 steps of stay.
    EXPECT_GT(log->Count("TriggerStay " + other), 18);
    EXPECT_LT(log->Count("TriggerStay " + other), 30);
    EXPECT_EQ(log->Count("CollisionEnter " + other), 0) << "a trigger never collides";
  }
  EXPECT_NEAR(ball->velocity().x, 5.f, 1e-4f) << "the trigger did not slow the ball";
}

TEST_F(TriggerTest, ZoneGoingAwayWhileBallIsInsideSaysExitOnce) {
  enum class How { DisableCollider, DestroyCollider, DestroyObject, DeactivateObject };
  for (How how : {How::DisableCollider, How::DestroyCollider, How::DestroyObject, How::DeactivateObject}) {
    SCOPED_TRACE(int(how));
    Build({0, 0, 0});
    StepFixed(5);
    ASSERT_EQ(ballLog->Count("TriggerEnter zone"), 1);
    StepFixed(150);  // long enough for the resting ball to fall asleep
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(ballLog->Count("TriggerExit zone"), 0) << "a sleeping ball is still inside";
    switch (how) {
      case How::DisableCollider: zone->SetEnabled(false); break;
      case How::DestroyCollider: scene().Destroy(*zone); break;
      case How::DestroyObject: scene().Destroy(zone->object()); break;
      case How::DeactivateObject: zone->object().SetActive(false); break;
    }
    StepFixed(10);
    EXPECT_EQ(ballLog->Count("TriggerExit zone"), 1);
    EXPECT_EQ(ballLog->events.back(), "TriggerExit zone") << "no stay after the exit";
    if (how == How::DisableCollider) {
      zone->SetEnabled(true);
      StepFixed(2);
      EXPECT_EQ(ballLog->Count("TriggerEnter zone"), 2) << "coming back is a new enter";
    }
  }
}

TEST_F(TriggerTest, StaticTriggerIgnoresStaticColliders) {
  Build({10, 0, 0});
  StaticBox(scene(), "wall", {0, 0, 0}, {1, 1, 1});
  StepFixed(10);
  EXPECT_EQ(zoneLog->Count("TriggerEnter wall"), 0);
}

TEST_F(TriggerTest, TriggerOnAMovingBodyFindsStaticGeometry) {
  Build({10, 0, 0});
  auto& probe = scene().CreateObject("probe");
  probe.transform().SetParent(&ball->transform(), false);
  probe.AddComponent<BoxCollider>().SetTrigger(true);
  auto& probeLog = probe.AddComponent<ContactLog>();
  ball->SetVelocity({-5, 0, 0});
  StepFixed(100);
  EXPECT_EQ(probeLog.Count("TriggerEnter zone"), 1);
  EXPECT_EQ(probeLog.Count("TriggerEnter ball"), 0) << "a trigger never meets its own body";
}

TEST_F(TriggerTest, TriggersOnOneBodyNeverMeetEachOtherButMeetAnotherBodys) {
  // A fist and a reach zone on one fighter overlap all the time; a second
  // fighter's fist inside the first one's reach must still be felt.
  Build({10, 0, 0});
  auto rider = [&](RigidBody& body, const std::string& name) -> ContactLog& {
    auto& o = scene().CreateObject(name);
    o.transform().SetParent(&body.transform(), false);
    o.AddComponent<SphereCollider>().SetTrigger(true);
    return o.AddComponent<ContactLog>();
  };
  ContactLog& fist = rider(*ball, "fist");
  rider(*ball, "reach");
  RigidBody& other = Ball(scene(), "other", {10.3f, 0, 0}, 0.25f);
  other.useGravity = false;
  rider(other, "other fist");
  StepFixed(5);
  EXPECT_EQ(fist.Count("TriggerEnter reach"), 0) << "its own body's trigger";
  EXPECT_EQ(fist.Count("TriggerEnter other fist"), 1);
  EXPECT_EQ(fist.Count("TriggerEnter other"), 1);
}

TEST_F(TriggerTest, ListenerAddedWhileInsideHearsTheStay) {
  // Nobody listened when the ball went in, so the pair was never reported;
  // a component that starts listening later must not be left deaf.
  LoadScene([&](Scene& s) {
    zone = &StaticBox(s, "zone", {0, 0, 0}, {2, 2, 2});
    zone->SetTrigger(true);
    ball = &Ball(s, "ball", {0, 0, 0}, 0.25f);
    ball->useGravity = false;
  });
  StepFixed(5);
  auto& late = ball->object().AddComponent<ContactLog>();
  StepFixed(3);
  EXPECT_GE(late.Count("TriggerEnter zone") + late.Count("TriggerStay zone"), 1);
}

// A trigger told which layers it meets hears nothing of the others, and
// hears them again from the step after it is told otherwise.
TEST_F(TriggerTest, ATriggerHearsOnlyTheLayersItMeets) {
  BoxCollider* probe = nullptr;
  ContactLog* log = nullptr;
  LoadScene([&](Scene& s) {
    StaticBox(s, "road", {0, 0, 0}, {4, 1, 4}, 9);
    StaticBox(s, "prop", {0, 0, 0}, {1, 1, 1}, 3);
    auto& rider = s.CreateObject("rider");
    auto& body = rider.AddComponent<RigidBody>();
    body.isKinematic = true;
    auto& t = s.CreateObject("probe", &rider.transform());
    probe = &t.AddComponent<BoxCollider>();
    probe->SetTrigger(true);
    probe->SetTriggerLayers(~(1u << 9));
    log = &rider.AddComponent<ContactLog>();
  });
  StepFixed(3);
  EXPECT_EQ(log->Count("TriggerEnter prop"), 1);
  EXPECT_EQ(log->Count("TriggerEnter road"), 0);
  EXPECT_EQ(log->Count("TriggerStay road"), 0);
  probe->SetTriggerLayers(~0u);
  StepFixed(2);
  EXPECT_EQ(log->Count("TriggerEnter road"), 1);
  probe->SetTriggerLayers(1u << 9);
  StepFixed(2);
  EXPECT_EQ(log->Count("TriggerExit prop"), 1);
  EXPECT_EQ(log->Count("TriggerExit road"), 0);
}

}  // namespace
