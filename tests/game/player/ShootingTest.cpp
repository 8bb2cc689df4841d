#include <gtest/gtest.h>

#include "kits/weapons/GunHandle.h"
#include "tests/game/player/HeroFixture.h"

namespace {

class ShootingTest : public hero_test::HeroFixture {};

// The shooting mode fires in the first frame fire is held; elsewhere the
// first shot waits out the delay, and letting go restarts it.
TEST_F(ShootingTest, FirstShotDelayInAndOutOfTheShootingMode) {
  GlobalConstant::Mode = GameMode::Shooting;
  Build({2});
  EXPECT_TRUE(GlobalConstant::isShootControlOn);
  EXPECT_TRUE(animator().GetBool("isSMGun"));  // a rifle in hand
  PlayInput("0 down V\n");
  Step(2);
  EXPECT_EQ(ShotsFired(), 1);
  PlayInput("0 up V\n");
  Step(1);

  GlobalConstant::Reset();
  GlobalConstant::Mode = GameMode::OpenWorld;
  Build({2});
  PlayInput("0 down B\n0.05 up B\n");  // the gun comes out first
  StepSeconds(0.1f);
  EXPECT_TRUE(GlobalConstant::isShootControlOn);
  PlayInput("0 down V\n");
  StepSeconds(0.25f);
  EXPECT_EQ(ShotsFired(), 0);
  EXPECT_TRUE(GlobalConstant::shootPos);
  EXPECT_TRUE(animator().GetBool("isShooting"));
  StepSeconds(0.4f);
  EXPECT_GE(ShotsFired(), 1);
  EXPECT_TRUE(GlobalConstant::runOnFire);

  PlayInput("0 up V\n");
  Step(2);
  EXPECT_FLOAT_EQ(GlobalConstant::firtFireTime, kits::kFirstShotDelay);
  EXPECT_FALSE(GlobalConstant::shootPos);
  EXPECT_FALSE(animator().GetBool("isShooting"));
  const int before = ShotsFired();
  PlayInput("0 down V\n");
  StepSeconds(0.25f);
  EXPECT_EQ(ShotsFired(), before);
}

// The last bullet of the stock fires; the next attempt raises isAmmoOut,
// however full the magazine still is.
TEST_F(ShootingTest, AmmunitionRunningDryRaisesIsAmmoOut) {
  GlobalConstant::Mode = GameMode::Shooting;
  GlobalConstant::ammoCount = 1;
  Build({0});
  PlayInput("0 down V\n");
  StepSeconds(1.f);
  EXPECT_EQ(ShotsFired(), 1);
  EXPECT_EQ(GlobalConstant::ammoCount, 0);
  EXPECT_TRUE(GlobalConstant::isAmmoOut);
  EXPECT_GT(weapons().current()->magazine(), 0);
}

// An empty magazine reloads even with bullets in the stock; the reload
// shows in the shared state and the animator and takes nothing from it.
TEST_F(ShootingTest, ReloadWithAPositiveStock) {
  GlobalConstant::Mode = GameMode::Shooting;
  Build({1});  // the revolver: six rounds
  auto& gun = *weapons().current();
  PlayInput("0 down V\n");
  StepSeconds(2.4f);  // 0.4 s apart: six shots, then dry
  PlayInput("0 up V\n");
  Step(1);
  EXPECT_EQ(gun.shotsFired(), 6);
  EXPECT_EQ(GlobalConstant::ammoCount, 14);
  EXPECT_TRUE(GlobalConstant::isReloadingTime);
  Step(2);
  EXPECT_TRUE(animator().GetBool("isReloading"));
  EXPECT_EQ(animator().currentStateName(), "Reload");
  StepSeconds(gun.reloadTime + 0.1f);
  EXPECT_FALSE(GlobalConstant::isReloadingTime);
  EXPECT_EQ(gun.magazine(), gun.magazineSize);
  EXPECT_EQ(GlobalConstant::ammoCount, 14);
}

// Q cycles the owned guns in their order and wraps; the model in hand follows.
TEST_F(ShootingTest, GunCyclingOverThreeOwnedGuns) {
  Build({1, 3, 4});
  PlayInput("0 down B\n0.05 up B\n");
  Step(6);
  EXPECT_EQ(GlobalConstant::CurrrentGun, 1);
  EXPECT_TRUE(GlobalConstant::isPistol);
  for (int expected : {3, 4, 1}) {
    SCOPED_TRACE(expected);
    PlayInput("0 down Q\n0.001 up Q\n");
    Step(4);
    EXPECT_EQ(GlobalConstant::CurrrentGun, expected);
    EXPECT_EQ(weapons().currentGun(), expected);
    EXPECT_EQ(VisibleGuns(), std::vector<int>{expected});
  }
}

// After the level is won or lost, holding fire on the touch controls fires
// nothing and keeps no firing pose, with a pistol or a rifle.
TEST_F(ShootingTest, NoShotsAfterTheLevelEnds) {
  struct Case {
    int gun;
    bool won;
  };
  for (Case c : {Case{0, true}, Case{0, false}, Case{3, true}, Case{3, false}}) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << (c.won ? " won" : " lost"));
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Shooting;
    Build({c.gun});
    kits::ControlManager::startMode = kits::ControlMode::touch;
    PlayInput("0 down Fire1\n");
    Step(3);
    ASSERT_GT(ShotsFired(), 0);
    const int before = ShotsFired();
    (c.won ? GlobalConstant::isGameSuccess : GlobalConstant::isGameOver) = true;
    StepSeconds(1.f);
    EXPECT_EQ(ShotsFired(), before);
    EXPECT_FALSE(animator().GetBool("isPistol"));
    EXPECT_FALSE(animator().GetBool("isShooting"));
    EXPECT_FALSE(GlobalConstant::shootPos);
    PlayInput("0 up Fire1\n");
    Step(1);
    kits::ControlManager::startMode = kits::ControlMode::simple;
  }
}

}  // namespace
