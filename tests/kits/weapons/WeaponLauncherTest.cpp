/*
 * Drives a gun frame by frame and checks its shots, magazine, reload, shared ammo stock, effects
 * and sounds. The hero's shots go from the handle's fireHeld through a frame step, while the
 * non-player case calls the controller's FireGun directly. Results are read from the gun, from its
 * effects and audio source, and from the GlobalConstant flags that describe the hero's weapon.
 * With the fixture's zero time between shots, each held frame can fire one shot, so frame counts
 * translate directly into shot counts.
 */
#include "kits/weapons/WeaponLauncher.h"

#include "engine/audio/AudioSource.h"

#include "tests/kits/weapons/WeaponFixture.h"

namespace {

using weapons_test::WeaponFixture;

TEST_F(WeaponFixture, MagazineEmptiesThenReloadTakesItsTimeAndLeavesTheStock) {
  gun->magazineSize = 3;
  gun->reloadTime = 1.0f;
  // Changing magazineSize is followed by a refill, so the count the gun holds matches the new
  // size.
  gun->FillMagazine();
  GlobalConstant::ammoCount = 20;

  Hold(3);
  EXPECT_EQ(gun->shotsFired(), 3);
  EXPECT_EQ(gun->magazine(), 0);
  EXPECT_EQ(GlobalConstant::ammoCount, 17) << "one bullet of the stock per shot";

  Hold(2);
  EXPECT_TRUE(GlobalConstant::isReloadingTime);
  EXPECT_EQ(gun->shotsFired(), 3) << "an empty magazine does not fire while the stock is full";

  Hold(56);  // about 0.9 s into the reload
  EXPECT_TRUE(GlobalConstant::isReloadingTime);
  EXPECT_EQ(gun->shotsFired(), 3);

  // Fire is let go before the reload ends, or the gun would shoot at once and the magazine would
  // not read 3. These 10 frames bring the wait to 68 / 64 = 1.06 s, past the 1 s reload.
  handle->fireHeld = false;
  Frames(10);
  EXPECT_FALSE(GlobalConstant::isReloadingTime);
  EXPECT_EQ(gun->magazine(), 3);
  EXPECT_EQ(GlobalConstant::ammoCount, 17) << "the reload takes nothing from the stock";

  Hold(1);
  EXPECT_EQ(gun->shotsFired(), 4);
}

TEST_F(WeaponFixture, ShotsAreSpacedByTheTimeBetweenShots) {
  gun->magazineSize = 100;
  gun->FillMagazine();
  gun->timeBetweenShots = 0.125f;  // eight frames
  Hold(64);
  // One shot every 8 frames gives 64 / 8 = 8 shots, which take the stock from 20 to 12.
  EXPECT_EQ(gun->shotsFired(), 8);
  EXPECT_EQ(GlobalConstant::ammoCount, 12);
}

TEST_F(WeaponFixture, FirstShotWaitsWhileFireIsHeldOutsideTheShootingMode) {
  GlobalConstant::Mode = GameMode::OpenWorld;
  // A frame with fire released loads the full delay. The fixture started in the shooting mode,
  // which has none.
  Release();
  EXPECT_FLOAT_EQ(GlobalConstant::firtFireTime, 0.8f);

  Hold(50);  // 0.78 s
  EXPECT_EQ(gun->shotsFired(), 0);
  EXPECT_FALSE(GlobalConstant::runOnFire) << "no alarm before the first shot";
  EXPECT_FALSE(GlobalConstant::isFireing);
  Hold(2);  // 0.8125 s: the delay has run out in the last of these
  EXPECT_EQ(gun->shotsFired(), 1);
  EXPECT_TRUE(GlobalConstant::runOnFire);
  EXPECT_TRUE(GlobalConstant::isFireing);

  // Letting go restarts the delay.
  Release();
  EXPECT_FLOAT_EQ(GlobalConstant::firtFireTime, 0.8f);
  Hold(10);
  // 10 frames are only 0.16 s of the new 0.8 s delay, so the count stays at 1.
  EXPECT_EQ(gun->shotsFired(), 1);

  // The shooting mode has no delay at all.
  Release();
  GlobalConstant::Mode = GameMode::Shooting;
  Hold(1);
  EXPECT_EQ(gun->shotsFired(), 2);
}

TEST_F(WeaponFixture, AnEmptyStockRaisesAmmoOutWhateverTheMagazineHolds) {
  GlobalConstant::ammoCount = 1;
  Hold(1);
  EXPECT_EQ(gun->shotsFired(), 1);
  EXPECT_EQ(GlobalConstant::ammoCount, 0);
  // Firing the last bullet does not raise the flag; the next attempt with an empty stock does.
  EXPECT_FALSE(GlobalConstant::isAmmoOut);
  EXPECT_GT(gun->magazine(), 0);

  // The shot above set this flag, so it is cleared to show that the failed attempt does not set it
  // again.
  GlobalConstant::isFireing = false;
  Hold(1);
  EXPECT_EQ(gun->shotsFired(), 1);
  EXPECT_TRUE(GlobalConstant::isAmmoOut);
  EXPECT_FALSE(GlobalConstant::isFireing);
}

TEST_F(WeaponFixture, UnlimitedGunIgnoresMagazineAndStock) {
  gun->unlimitedAmmo = true;
  gun->magazineSize = 2;
  gun->FillMagazine();
  GlobalConstant::ammoCount = 0;
  Hold(5);
  // Five shots from a magazine of 2 and a stock of 0 show that neither is consulted.
  EXPECT_EQ(gun->shotsFired(), 5);
  EXPECT_EQ(GlobalConstant::ammoCount, 0);
  EXPECT_FALSE(GlobalConstant::isAmmoOut);
  EXPECT_FALSE(GlobalConstant::isReloadingTime);
}

TEST_F(WeaponFixture, NoHeroShotsWhilePausedOrAfterTheLevelEnded) {
  struct Row {
    const char* name;
    bool* flag;
  } rows[] = {{"paused", &GlobalConstant::isPause},
              {"level lost", &GlobalConstant::isGameOver},
              {"level won", &GlobalConstant::isGameSuccess}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The counts run on from row to row, so each row compares with its own starting values.
    const int before = gun->shotsFired();
    const int stock = GlobalConstant::ammoCount;
    *row.flag = true;
    // The shot that ends the previous row raises these flags, so they are lowered before the
    // blocked frames.
    GlobalConstant::runOnFire = GlobalConstant::isFireing = false;
    Hold(10);
    EXPECT_EQ(gun->shotsFired(), before);
    EXPECT_EQ(GlobalConstant::ammoCount, stock);
    EXPECT_FALSE(GlobalConstant::runOnFire);
    EXPECT_FALSE(GlobalConstant::isFireing);
    *row.flag = false;
    Hold(1);
    EXPECT_EQ(gun->shotsFired(), before + 1) << "fires again once the state is gone";
  }
}

TEST_F(WeaponFixture, PauseHoldsAReloadWhereItIs) {
  gun->magazineSize = 1;
  gun->reloadTime = 0.5f;
  gun->FillMagazine();
  // The first frame fires the only bullet and the second starts the reload.
  Hold(2);
  ASSERT_TRUE(GlobalConstant::isReloadingTime);
  GlobalConstant::isPause = true;
  // 64 paused frames are 1 s, twice the reload time, so a reload that kept running would have
  // finished.
  Release(64);
  EXPECT_TRUE(GlobalConstant::isReloadingTime);
  EXPECT_EQ(gun->magazine(), 0);
  GlobalConstant::isPause = false;
  // 40 frames are 0.625 s, enough for the whole 0.5 s reload.
  Release(40);
  EXPECT_FALSE(GlobalConstant::isReloadingTime);
  EXPECT_EQ(gun->magazine(), 1);
}

TEST_F(WeaponFixture, NonPlayerGunLeavesTheHeroStateAloneAndHoldsFireDuringAGuide) {
  gun->belongsToNpc = true;
  gun->magazineSize = 2;
  gun->reloadTime = 0.25f;
  gun->FillMagazine();
  handle->controller->isPlayer = false;
  // With the hero's stock at zero, the shots below succeed only if this gun does not draw on it.
  GlobalConstant::ammoCount = 0;
  GlobalConstant::Mode = GameMode::OpenWorld;  // no first-shot delay for them either

  EXPECT_TRUE(handle->controller->FireGun(0));
  Frames(1);
  EXPECT_TRUE(handle->controller->FireGun(0));
  EXPECT_FALSE(handle->controller->FireGun(0)) << "magazine empty";
  Frames(2);
  EXPECT_FALSE(GlobalConstant::isReloadingTime) << "only the hero's reload shows";
  // The 22 frames since the magazine ran out are 0.34 s, longer than the 0.25 s reload.
  Frames(20);
  EXPECT_EQ(gun->magazine(), 2);

  GlobalConstant::isguide = true;
  // The magazine was just refilled, so the guide flag alone holds the shot back.
  EXPECT_FALSE(handle->controller->FireGun(0));
  GlobalConstant::isguide = false;
  EXPECT_TRUE(handle->controller->FireGun(0));

  EXPECT_EQ(GlobalConstant::ammoCount, 0);
  EXPECT_FALSE(GlobalConstant::isAmmoOut);
  EXPECT_FALSE(GlobalConstant::runOnFire);
  EXPECT_FALSE(GlobalConstant::isFireing);
}

}  // namespace

namespace {

using weapons_test::WeaponFixture;

TEST_F(WeaponFixture, AShotShowsFlashShellAndSparksAtTheHitAndSoundsReloads) {
  gun->magazineSize = 1;
  gun->reloadTime = 0.25f;
  gun->FillMagazine();
  gun->muzzleEffectLifetime = 0.1f;
  auto& wall = Target("Wall", "Untagged");
  Frames(1);

  Hold(1);
  // Released without running a frame, so the counts below belong to the shot's own frame. It also
  // keeps the gun from firing again, with new effects and sounds, once the reload ends.
  handle->fireHeld = false;
  ASSERT_EQ(gun->shotsFired(), 1);
  EXPECT_EQ(pool->activeCount(gun->muzzleEffect.name), 1);
  EXPECT_EQ(pool->activeCount(gun->shellEffect.name), 1);
  ASSERT_EQ(pool->activeCount(gun->hitEffect.name), 1);
  auto* source = gunObject->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->oneShotCount(), 1u) << "the shot";

  Frames(1);  // the empty magazine starts the reload
  EXPECT_EQ(source->oneShotCount(), 2u) << "shot and reloading sound";
  Frames(8);
  // 9 frames after the shot are 0.14 s, past the 0.1 s set above. The shell has a lifetime of its
  // own and is still there.
  EXPECT_EQ(pool->activeCount(gun->muzzleEffect.name), 0) << "a flash lasts a tenth of a second";
  EXPECT_EQ(pool->activeCount(gun->shellEffect.name), 1);
  Frames(10);
  // The reload began one frame after the shot and needs 16 frames; 19 have passed since the shot.
  EXPECT_FALSE(gun->isReloading());
  // 0.3 s after the shot: its crack is over, the reloading slide still
  // sounds, and the click of the end of the reload has just started.
  EXPECT_EQ(source->oneShotCount(), 2u);
  scene().Destroy(wall);
}

}  // namespace
