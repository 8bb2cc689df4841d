#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "tests/game/player/HeroFixture.h"

namespace {

class FightControllerTest : public hero_test::HeroFixture {};

// A punch holds its window 1.4 s; a second press inside it is ignored, one
// after it starts a new blow.
TEST_F(FightControllerTest, PunchTimingAndItsWindow) {
  Build();
  PlayInput("0 down X\n0.1 up X\n1.0 down X\n1.1 up X\n1.6 down X\n1.7 up X\n");
  Step(1);
  StepSeconds(0.2f);
  EXPECT_TRUE(fight().isPress());
  EXPECT_TRUE(GlobalConstant::isAttack);
  EXPECT_EQ(animator().currentStateName(), "Punch");
  StepSeconds(1.0f);  // ~1.2 s: the second press fell inside the blow
  EXPECT_TRUE(GlobalConstant::isAttack);
  StepSeconds(0.3f);  // ~1.5 s: over, nothing restarted it
  EXPECT_FALSE(GlobalConstant::isAttack);
  EXPECT_FALSE(fight().isPress());
  EXPECT_FALSE(animator().GetBool("isPunch"));
  StepSeconds(0.2f);  // the press at 1.6 s starts the next punch
  EXPECT_TRUE(GlobalConstant::isAttack);
  EXPECT_TRUE(animator().GetBool("isPunch"));
}

// The kick sphere is on exactly between a kick's start and its stop.
TEST_F(FightControllerTest, KickSphereWindow) {
  Build();
  auto& sphere = *fight().KickCollider;
  EXPECT_FALSE(sphere.enabled());
  PlayInput("0 down Z\n0.05 up Z\n");
  Step(2);
  EXPECT_TRUE(sphere.enabled());
  EXPECT_TRUE(GlobalConstant::isAttack);
  EXPECT_TRUE(animator().GetBool("isKick") || animator().GetBool("isKick2"));
  StepSeconds(0.7f);
  EXPECT_TRUE(sphere.enabled());
  StepSeconds(0.25f);
  EXPECT_FALSE(sphere.enabled());
  EXPECT_FALSE(GlobalConstant::isAttack);
  EXPECT_FALSE(animator().GetBool("isKick") || animator().GetBool("isKick2"));
}

// Punch and kick in the same step: the punch wins, no kick follows.
TEST_F(FightControllerTest, PunchWinsOverKick) {
  Build();
  PlayInput("0 down X\n0 down Z\n0.1 up X\n0.1 up Z\n");
  StepSeconds(0.3f);
  EXPECT_TRUE(animator().GetBool("isPunch"));
  EXPECT_FALSE(animator().GetBool("isKick"));
  EXPECT_FALSE(animator().GetBool("isKick2"));
  EXPECT_FALSE(fight().KickCollider->enabled());
}

// Over many kicks both variants come up, each about half the time.
TEST_F(FightControllerTest, BothKickVariantsOccur) {
  Build();
  int second = 0;
  const int kicks = 40;
  for (int i = 0; i < kicks; ++i) {
    PlayInput("0 down Z\n0.05 up Z\n");
    Step(3);
    second += fight().animstate();
    EXPECT_EQ(animator().GetBool("isKick2"), fight().animstate() == 1);
    StepSeconds(1.0f);
  }
  EXPECT_GT(second, kicks / 5);
  EXPECT_LT(second, kicks - kicks / 5);
}

}  // namespace
