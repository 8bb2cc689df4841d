// The character motor: it walks where it is pushed, turns toward the push,
// jumps only from the ground, keeps low under a ceiling and tells its
// animator what it does.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/kits/character/CharacterFixture.h"

using namespace engine;
using character_test::CharacterFixture;

namespace {

class ThirdPersonCharacterTest : public CharacterFixture {
 protected:
  float HorizontalSpeed() const {
    const vec3 v = body().velocity();
    return glm::length(vec3(v.x, 0, v.z));
  }
  // The highest the feet get over the next steps.
  float Peak(int steps) {
    float top = position().y;
    for (int i = 0; i < steps; ++i) {
      StepFixed();
      top = std::max(top, position().y);
    }
    return top;
  }
};

TEST_F(ThirdPersonCharacterTest, WalksWherePushedOnTheCameraHeading) {
  struct Case {
    float cameraYaw, h, v;
    vec3 expected;  // world direction of travel
  };
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {0, 0, 1, {0, 0, 1}},      // forward with the camera looking down +z
      {90, 0, 1, {1, 0, 0}},     // the camera turned right: forward is +x
      {180, 1, 0, {-1, 0, 0}},   // right of a camera looking back is -x
      {-45, 0, -1, {s, 0, -s}},  // backwards from a camera looking forward-left
      {0, 1, 1, {s, 0, s}},      // a diagonal push is cut to full length, not more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera yaw " << c.cameraYaw << " h " << c.h << " v " << c.v);
    Build();
    driver->cameraYaw = c.cameraYaw;
    driver->h = c.h;
    driver->v = c.v;
    const vec3 start = position();
    StepFixed(100);  // 2 s
    const vec3 travelled = position() - start;
    const vec3 flat(travelled.x, 0, travelled.z);
    EXPECT_GT(glm::dot(glm::normalize(flat), c.expected), 0.995f);
    // 3 m/s for 2 s, less a little for ground friction; never faster.
    EXPECT_NEAR(glm::length(flat), 6.0f, 0.5f);
    EXPECT_NEAR(travelled.y, 0.f, 0.05f) << "stays on the ground";
    EXPECT_TRUE(motor->isGrounded());
  }
}

TEST_F(ThirdPersonCharacterTest, TurnsTowardThePushAtItsTurnSpeed) {
  Build();
  // A push straight to the right of a character facing +z: nothing of it is
  // ahead, so it pivots at the standing turn speed (180 degrees a second).
  driver->h = 1;
  StepFixed(1);
  EXPECT_NEAR(yaw(), 180.f * 0.02f, 0.2f) << "one step turns by the turn speed times the step";
  StepFixed(11);  // a quarter second in all
  // As the facing comes round, more of the push lies ahead and the turn
  // speeds up toward the moving turn speed (360 degrees a second).
  EXPECT_GT(yaw(), 45.f + 4.f);
  EXPECT_LT(yaw(), 90.f);
  StepFixed(50);
  EXPECT_NEAR(yaw(), 90.f, 0.5f) << "comes to rest facing the push, no overshoot";
  // A push behind the character turns it the short way round.
  driver->h = 0;
  driver->v = -1;
  StepFixed(100);
  EXPECT_NEAR(std::abs(yaw()), 180.f, 0.5f);
  // Without a push the facing stays where it is.
  driver->v = 0;
  const float held = yaw();
  StepFixed(30);
  EXPECT_NEAR(yaw(), held, 0.01f);
  EXPECT_LT(HorizontalSpeed(), 0.05f) << "and the character stands still";
}

TEST_F(ThirdPersonCharacterTest, SprintMultiplierScalesTheSpeed) {
  float speeds[2];
  const float multipliers[2] = {1.f, 2.f};
  for (int i = 0; i < 2; ++i) {
    Build();
    motor->m_MoveSpeedMultiplier = multipliers[i];
    driver->v = 1;
    const float z0 = position().z;
    StepFixed(50);
    speeds[i] = (position().z - z0) / 1.0f;
  }
  EXPECT_NEAR(speeds[0], 3.f, 0.4f);
  EXPECT_NEAR(speeds[1] / speeds[0], 2.f, 0.1f);
}

TEST_F(ThirdPersonCharacterTest, JumpsOnlyFromTheGround) {
  // A single jump from rest: how high does it get?
  Build();
  driver->jump = true;
  const float single = Peak(60);
  EXPECT_GT(single, 0.6f) << "a jump lifts the feet well clear";
  EXPECT_LT(single, 1.5f);
  StepFixed(40);
  EXPECT_TRUE(motor->isGrounded()) << "lands again";
  EXPECT_NEAR(position().y, 0.f, 0.05f);

  // The same jump with the button mashed on the way up and over the top
  // (0.4 s of a 0.6 s flight): the requests in the air change nothing.
  Build();
  driver->jump = true;
  StepFixed(2);
  ASSERT_FALSE(motor->isGrounded());
  float mashed = position().y;
  for (int i = 0; i < 58; ++i) {
    if (i < 18) {
      ASSERT_FALSE(motor->isGrounded());
      driver->jump = true;
    }
    StepFixed();
    mashed = std::max(mashed, position().y);
  }
  EXPECT_NEAR(mashed, single, 0.01f);

  // Crouched, the legs are folded: no jump either.
  Build();
  driver->crouch = true;
  StepFixed(5);
  driver->jump = true;
  EXPECT_LT(Peak(30), 0.05f);
}

TEST_F(ThirdPersonCharacterTest, StaysCrouchedUnderACeilingAndStandsOnceClear) {
  // A low slab 1.2 m up over x from 3 to 6; the standing capsule is 1.8 m.
  Build({}, [](Scene& s) { Box(s, "slab", {4.5f, 1.45f, 0}, {3, 0.5f, 4}); });
  auto* capsule = motor->GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  driver->cameraYaw = 90;  // forward is +x, under the slab
  driver->crouch = true;
  StepFixed(2);
  EXPECT_TRUE(motor->isCrouching());
  EXPECT_FLOAT_EQ(capsule->height, 0.9f);
  EXPECT_FLOAT_EQ(capsule->center.y, 0.45f);

  driver->v = 1;
  while (position().x < 4.5f && Time::fixedTime() < 20.f) StepFixed();
  ASSERT_GE(position().x, 4.5f) << "the crouched walker fits under";
  // Let go of crouch right under the slab: he stays down and creeps on.
  driver->crouch = false;
  driver->v = 0;
  StepFixed(25);
  EXPECT_TRUE(motor->isCrouching());
  EXPECT_FLOAT_EQ(capsule->height, 0.9f);
  EXPECT_LT(position().y, 0.05f) << "not squeezed up into the slab";

  driver->v = 1;
  while (position().x < 7.5f && Time::fixedTime() < 40.f) StepFixed();
  ASSERT_GE(position().x, 7.5f);
  EXPECT_FALSE(motor->isCrouching()) << "stands as soon as the way up is clear";
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  EXPECT_FLOAT_EQ(capsule->center.y, 0.9f);
}

TEST_F(ThirdPersonCharacterTest, CrouchInTheOpenIsReleasedAtOnce) {
  Build();
  driver->crouch = true;
  driver->v = 1;
  StepFixed(50);
  EXPECT_TRUE(motor->isCrouching());
  EXPECT_NEAR(HorizontalSpeed(), 1.5f, 0.2f) << "a crouched walk covers half the ground";
  driver->crouch = false;
  StepFixed(1);
  EXPECT_FALSE(motor->isCrouching());
}

TEST_F(ThirdPersonCharacterTest, AnimatorParametersFollowTheMove) {
  Build();
  auto* animator = motor->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("OnGround"));
  EXPECT_NEAR(animator->GetFloat("Forward"), 0.f, 1e-4f);

  // Walking ahead, sprinting.
  driver->v = 1;
  motor->m_MoveSpeedMultiplier = 1.5f;
  StepSeconds(1.f);
  EXPECT_GT(animator->GetFloat("Forward"), 0.9f);
  EXPECT_NEAR(animator->GetFloat("Turn"), 0.f, 0.05f);
  EXPECT_FLOAT_EQ(animator->speed, 1.5f) << "the walk cycle keeps pace with the sprint";
  EXPECT_TRUE(animator->IsName("Grounded"));
  EXPECT_LE(std::abs(animator->GetFloat("JumpLeg")), 1.f);

  // A push to the right turns: Turn is positive while the turn lasts.
  driver->v = 0;
  driver->h = 1;
  StepFixed(3);
  EXPECT_GT(animator->GetFloat("Turn"), 0.1f);
  driver->h = 0;

  // In the air: not on the ground, rising, the airborne state.
  driver->jump = true;
  StepFixed(3);
  StepSeconds(0.05f);
  EXPECT_FALSE(animator->GetBool("OnGround"));
  EXPECT_GT(animator->GetFloat("Jump"), 0.f);
  EXPECT_TRUE(animator->IsName("Airborne"));
  EXPECT_FLOAT_EQ(animator->speed, 1.f);
  StepSeconds(1.5f);
  EXPECT_TRUE(animator->GetBool("OnGround"));

  // Crouched.
  driver->crouch = true;
  StepSeconds(0.5f);
  EXPECT_TRUE(animator->GetBool("Crouch"));
  EXPECT_TRUE(animator->IsName("Crouching"));
}

TEST_F(ThirdPersonCharacterTest, APersonCallingAFewTimesASecondKeepsWalking) {
  // The city's persons decide every 0.1 s; the motor holds the last move
  // between their calls rather than letting the walker coast to a stop.
  Build();
  driver->driving = false;
  const vec3 start = position();
  for (int i = 0; i < 20; ++i) {
    motor->Move(vec3(0, 0, 1), false, false);
    StepFixed(5);
  }
  EXPECT_NEAR(position().z - start.z, 6.f, 0.5f);
  // Switching the motor off stops the walk and its calls do nothing.
  motor->SetEnabled(false);
  motor->Move(vec3(0, 0, 1), false, false);
  StepFixed(5);
  EXPECT_LT(HorizontalSpeed(), 0.3f);
  const float z = position().z;
  StepFixed(25);
  EXPECT_NEAR(position().z, z, 0.05f);
}

}  // namespace

namespace {

TEST_F(ThirdPersonCharacterTest, WalksUpAndDownARamp) {
  // A 15 degree ramp rising along +z from z = 4, 8 m long, onto a deck.
  const float angle = 15.f;
  const float rise = 8.f * std::sin(angle * Mathf::Deg2Rad);
  const float run = 8.f * std::cos(angle * Mathf::Deg2Rad);
  Build({}, [&](Scene& s) {
    auto& ramp = Box(s, "ramp", {0, rise * 0.5f - 0.25f, 4.f + run * 0.5f}, {4, 0.5f, 8});
    ramp.transform().SetRotation(Mathf::Euler(-angle, 0, 0));
    Box(s, "deck", {0, rise - 0.5f, 4.f + run + 3.f}, {4, 1, 6});
  });
  driver->v = 1;
  float lowest = 1.f;
  while (position().z < 4.f + run + 1.f && Time::fixedTime() < 10.f) {
    StepFixed();
    if (position().z > 5.f) lowest = std::min(lowest, motor->isGrounded() ? 1.f : 0.f);
  }
  ASSERT_GE(position().z, 4.f + run + 1.f) << "climbs the ramp";
  EXPECT_NEAR(position().y, rise, 0.1f) << "and stands on the deck";
  EXPECT_EQ(lowest, 1.f) << "never loses the ground on the way up";

  // And back down at a sprint without skipping off the slope.
  motor->m_MoveSpeedMultiplier = 2.f;
  driver->v = -1;
  StepFixed(40);  // turn round on the deck
  int airborneSteps = 0;
  while (position().z > 3.f && Time::fixedTime() < 30.f) {
    StepFixed();
    if (!motor->isGrounded()) ++airborneSteps;
  }
  ASSERT_LE(position().z, 3.f);
  EXPECT_LE(airborneSteps, 2) << "walks down the slope rather than hopping off it";
}

}  // namespace
