/*
 * Shoots at tagged boxes and checks who pays for the hit (the hero's health, the target's own
 * status, or nobody) and where the hit and blood effects appear. The cases set values in
 * GlobalConstant, fire through the fixture's handle or the gun itself, then compare health, hp and
 * effect counts. Targets get one frame in the scene before the shot, and effects get 70 frames to
 * expire before they are counted again.
 */
#include "kits/weapons/BulletDamage.h"

#include "engine/core/SceneObject.h"
#include "tests/kits/weapons/WeaponFixture.h"

namespace {

using weapons_test::WeaponFixture;

class BulletDamageTest : public WeaponFixture {
 protected:
  void TearDown() override {
    // The predicate is static, so one left set here would still decide what counts as a bike in
    // later tests.
    kits::BulletDamage::isBike = nullptr;
    WeaponFixture::TearDown();
  }
};

TEST_F(BulletDamageTest, EachKindOfTargetLosesWhatItShould) {
  kits::BulletDamage::isBike = [](const engine::SceneObject& o) { return o.name() == "Bike"; };
  struct Row {
    const char* name;
    const char* tag;
    float playerHealthLoss;
    float statusLoss;
  } rows[] = {
      {"Hero", "Player", 2.f, 0.f},     // HpDecRatioPlayer
      {"Car", "Vehicle", 0.f, 100.f},   // HpDecRatioEnemy
      {"Bike", "Vehicle", 5.f, 0.f},    // the rider pays, not the bike
      {"Walker", "Human", 0.f, 0.f},    // the crosshair ray kills people
      {"Wall", "Untagged", 0.f, 0.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto& target = Target(row.name, row.tag);
    auto& status = target.AddComponent<StatusInGame>();
    status.hp = 300.f;
    Frames(1);
    // Health is put back for each row, so a loss in one row does not carry into the next.
    GlobalConstant::playerHealth = 100.f;
    Hold(1);
    Release();
    ASSERT_EQ(gun->shotsFired() > 0, true);
    EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f - row.playerHealthLoss);
    EXPECT_FLOAT_EQ(status.hp, 300.f - row.statusLoss);
    scene().Destroy(target);
    Frames(1);
  }
}

TEST_F(BulletDamageTest, TheRatiosAreReadAtEachHitAndAChildColliderCountsForItsVehicle) {
  GlobalConstant::HpDecRatioEnemy = 30.f;
  auto& car = Target("Car", "Vehicle");
  car.transform().SetPosition({0, 0, 20});
  auto& status = car.AddComponent<StatusInGame>();
  auto& door = scene().CreateObject("Door", &car.transform());
  door.transform().SetPosition({0, 0, 10});
  door.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
  // With the car's own box off, only the door can take the bullets, so the loss has to reach the
  // status on its parent.
  car.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Frames(1);
  Hold(3);
  // The fixture sets no time between shots, so three held frames are three hits: 100 - 3 * 30 =
  // 10.
  EXPECT_FLOAT_EQ(status.hp, 100.f - 3 * 30.f);
}

TEST_F(BulletDamageTest, HitOnTheHeroShowsItsEffectOnHisFirstChildWhileHeLives) {
  auto& hero = Target("Hero", "Player");
  auto& chest = scene().CreateObject("Chest", &hero.transform());
  Frames(1);
  GlobalConstant::playerHealth = 10.f;
  Hold(1);
  // Set directly because Release() would run another frame before the checks.
  handle->fireHeld = false;
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 8.f);
  ASSERT_EQ(chest.transform().childCount(), 1u);
  EXPECT_EQ(chest.transform().GetChild(0).object().name(), gun->hitEffect.name);

  // A killing shot leaves no effect on him.
  GlobalConstant::playerHealth = 1.f;
  Release(70);  // the first one has gone back to the pool
  ASSERT_EQ(chest.transform().childCount(), 0u);
  Hold(1);
  // Health is not clamped at zero: 1 - 2 gives -1.
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, -1.f);
  EXPECT_EQ(chest.transform().childCount(), 0u);
}

TEST_F(BulletDamageTest, EnemyGunDrawsBloodOnItsTargetOnlyWhileTheHeroIsOnFootOrOnABike) {
  gun->belongsToNpc = true;
  auto& hero = scene().CreateObject("Hero");
  auto& chest = scene().CreateObject("Chest", &hero.transform());
  // The hero has no collider here, so the blood must come from this pointer and not from a ray
  // hit.
  gun->target = &hero;
  Frames(1);
  struct Row {
    bool onVehicle, onBike;
    int bloodSpawned;
  } rows[] = {{false, false, 1}, {true, true, 1}, {true, false, 0}};
  for (const Row& row : rows) {
    // Gives the rows the trace numbers 0, 11 and 10.
    SCOPED_TRACE(row.onVehicle * 10 + row.onBike);
    GlobalConstant::isOnVehicle = row.onVehicle;
    GlobalConstant::isOnBike = row.onBike;
    ASSERT_TRUE(gun->Fire());
    EXPECT_EQ(pool->activeCount(gun->bloodEffect.name), row.bloodSpawned);
    // Lets this row's blood expire, so the next row counts from zero.
    Frames(70);
  }
  EXPECT_EQ(chest.transform().childCount(), 0u);
}

}  // namespace
