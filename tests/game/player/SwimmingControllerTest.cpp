#include <vector>

#include "game/core/Data.h"
#include "game/player/SwimmingController.h"
#include "tests/game/player/HeroStandIn.h"

namespace {

using engine::vec3;
using hero_test::HeroStandInFixture;

constexpr vec3 kPool{10, 0, 0};
constexpr vec3 kDry{0, 0, 0};

class SwimmingControllerTest : public HeroStandInFixture {
 protected:
  void BuildWithPool() {
    Build([](engine::Scene& s) { Volume(s, "pool", kPool); });
  }
  float drowned() const { return Data::Instance.GetAchievementProgressData("DIE BY DROWNING"); }
  bool draining() const { return swimming->IsInvoking<&SwimmingController::DecreaseHp>(); }
};

// ---------------------------------------------------------------- drowning

// From full health every drain takes exactly 1, so the way down passes 1
// once; at 0 he is dead and every drain stops, though he stays in the pool.
TEST_F(SwimmingControllerTest, DrowningFromFullHealthPassesOneOnceAndStopsAtZero) {
  BuildWithPool();
  MoveHeroTo(kPool);
  StepFixedSeconds(3.f);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 0.f);
  EXPECT_FLOAT_EQ(drowned(), 1.f);
  EXPECT_TRUE(health->hasDied());
  EXPECT_TRUE(GlobalConstant::isGameOver);
  EXPECT_EQ(swimming->drainCount(), 0);
  EXPECT_FALSE(draining());

  StepFixedSeconds(2.f);  // still in the pool: nothing more is taken
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 0.f);
  EXPECT_FALSE(draining());
  EXPECT_FLOAT_EQ(drowned(), 1.f);
}

TEST_F(SwimmingControllerTest, HealthThatNeverLandsOnOneDoesNotCountAsDrowning) {
  BuildWithPool();
  GlobalConstant::playerHealth = 99.5f;
  MoveHeroTo(kPool);
  StepFixedSeconds(3.f);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, -0.5f);
  EXPECT_FLOAT_EQ(drowned(), 0.f);
  EXPECT_TRUE(health->hasDied());
  EXPECT_FALSE(draining());
}

// Half a second in the pool has already started a drain a step; leaving it
// stops every one, and health holds from then on.
TEST_F(SwimmingControllerTest, LeavingThePoolStopsEveryDrain) {
  BuildWithPool();
  MoveHeroTo(kPool);
  StepFixedSeconds(0.5f);
  EXPECT_GE(swimming->drainCount(), 20);
  EXPECT_LT(GlobalConstant::playerHealth, 100.f);

  MoveHeroTo(kDry);
  StepFixed(1);
  EXPECT_EQ(swimming->drainCount(), 0);
  EXPECT_FALSE(draining());
  const float left = GlobalConstant::playerHealth;
  EXPECT_GT(left, 0.f);
  StepFixedSeconds(3.f);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, left);
  EXPECT_FALSE(health->hasDied());
}

// While he stays, each step adds one more drain, so every tenth of a second
// costs more than the one before.
TEST_F(SwimmingControllerTest, LossSpeedsUpWhileHeStays) {
  BuildWithPool();
  MoveHeroTo(kPool);
  StepFixedSeconds(0.3f);
  std::vector<float> loss;
  float last = GlobalConstant::playerHealth;
  for (int i = 0; i < 3; ++i) {
    StepFixedSeconds(0.1f);
    loss.push_back(last - GlobalConstant::playerHealth);
    last = GlobalConstant::playerHealth;
  }
  ASSERT_GT(GlobalConstant::playerHealth, 0.f);
  EXPECT_GT(loss[0], 1.f);  // already more than one drain's worth
  EXPECT_GT(loss[1], loss[0]);
  EXPECT_GT(loss[2], loss[1]);
}

// Killed by something else (bullets) while draining: the drains stop without
// taking more, and no new ones start.
TEST_F(SwimmingControllerTest, DeathByAnotherCauseStopsTheDrains) {
  BuildWithPool();
  MoveHeroTo(kPool);
  StepFixedSeconds(0.3f);
  ASSERT_TRUE(draining());
  GlobalConstant::playerHealth = -2.f;
  StepFixedSeconds(1.f);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, -2.f);
  EXPECT_FALSE(draining());
  EXPECT_EQ(swimming->drainCount(), 0);
}

// Shallow water and dry ground never drain.
TEST_F(SwimmingControllerTest, OnlyPoolsDrain) {
  Build([](engine::Scene& s) { Volume(s, "water", kPool); });
  MoveHeroTo(kPool);
  StepFixedSeconds(1.f);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f);
  EXPECT_FALSE(draining());
}

// ---------------------------------------------------------------- swimming

TEST_F(SwimmingControllerTest, NoSceneStartsSwimming) {
  GlobalConstant::isSwmming = true;
  Build();
  EXPECT_FALSE(GlobalConstant::isSwmming);
  EXPECT_FALSE(swimming->swimming());
}

TEST_F(SwimmingControllerTest, SwimStartsOnRequestAndEndsLeavingThePool) {
  BuildWithPool();
  MoveHeroTo(kPool);
  StepFixed(2);
  swimming->SwimngOnVehicle();
  EXPECT_TRUE(GlobalConstant::isSwmming);
  EXPECT_TRUE(swimming->swimming());
  EXPECT_TRUE(animator->GetBool("isSwimming"));
  EXPECT_FALSE(headLook->enabled());

  body->useGravity = false;  // as a floating swim would leave it
  MoveHeroTo(kDry);
  StepFixed(1);
  EXPECT_FALSE(GlobalConstant::isSwmming);
  EXPECT_FALSE(swimming->swimming());
  EXPECT_FALSE(animator->GetBool("isSwimming"));
  EXPECT_TRUE(headLook->enabled());
  EXPECT_TRUE(body->useGravity);
}

TEST_F(SwimmingControllerTest, LeavingAPoolEndsASwimNeverStarted) {
  BuildWithPool();
  MoveHeroTo(kPool);
  StepFixed(2);
  GlobalConstant::isSwmming = true;  // left over by whatever set it
  headLook->SetEnabled(false);
  MoveHeroTo(kDry);
  StepFixed(1);
  EXPECT_FALSE(GlobalConstant::isSwmming);
  EXPECT_TRUE(headLook->enabled());
}

}  // namespace
