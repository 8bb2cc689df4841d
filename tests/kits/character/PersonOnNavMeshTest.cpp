// A non-player person: the navigation agent owns the position, the motor
// turns and animates the walk from the agent's desired velocity, called a
// few times a second as the persons' behaviour routine does.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "tests/kits/character/CharacterFixture.h"

using namespace engine;
using character_test::CharacterFixture;

namespace {

// Every 0.1 s: the wander step's half desired velocity, no crouch, no jump.
struct Wanderer : Component {
  kits::ThirdPersonCharacter* motor = nullptr;
  NavAgent* agent = nullptr;
  int steps = 0;
  void FixedUpdate() override {
    if (steps++ % 5 == 0) motor->Move(agent->desiredVelocity() * 0.5f, false, false);
  }
};

class PersonOnNavMeshTest : public CharacterFixture {};

TEST_F(PersonOnNavMeshTest, BodyAndAgentWalkTogetherAndThePersonFacesTheWay) {
  NavAgent* agent = nullptr;
  LoadScene([&](Scene& s) {
    s.System<NavWorld>().cacheDirectory.clear();
    s.System<NavWorld>().settings.tileSize = 32;
    Box(s, "ground", {10, -0.5f, 10}, {24, 1, 24}).object().AddComponent<NavWalkable>();
    kits::CharacterRecipe r;
    r.position = {2, 0, 2};
    motor = &kits::BuildCharacter(s, r);
    agent = &motor->object().AddComponent<NavAgent>();
    agent->speed = 3.5f;
    agent->updateRotation = false;  // the motor turns the person
    auto& w = motor->object().AddComponent<Wanderer>();
    w.motor = motor;
    w.agent = agent;
  });
  Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  const vec3 goal(16, 0, 2);  // due +x; the person starts facing +z
  ASSERT_TRUE(agent->SetDestination(goal));
  auto* animator = motor->GetComponent<Animator>();

  bool walkedForward = false;
  for (int i = 0; i < 60 * 8 && agent->remainingDistance() > 0.3f; ++i) {
    Step(1, 1.f / 60.f);
    const vec3 p = position();
    // The crowd writes the transform after the physics steps of a frame, so
    // the body trails it by at most one frame's walk; it never drifts off.
    const vec3 gap = body().position() - p;
    if (i > 5) {
      EXPECT_LT(glm::length(vec3(gap.x, 0, gap.z)), 0.1f) << "the body keeps up with the agent";
    }
    // The mesh lies up to a cell (0.2 m) above the floor; the agent holds
    // the feet there and the body drops back by a hair each step.
    EXPECT_NEAR(p.y, 0.1f, 0.15f) << "neither sinks nor is launched";
    if (animator->GetFloat("Forward") > 0.5f) walkedForward = true;
  }
  EXPECT_LT(glm::distance(position(), goal), 0.6f) << "arrives";
  EXPECT_TRUE(walkedForward) << "the walk blend shows the walk";
  EXPECT_GT(facing().x, 0.95f) << "came round to face the way it walked";
}

}  // namespace
