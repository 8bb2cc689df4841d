#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/player/HealthController.h"
#include "game/ui/GameUI.h"
#include "kits/weapons/BulletDamage.h"
#include "kits/weapons/EffectPool.h"
#include "kits/weapons/WeaponEffects.h"
#include "tests/game/player/HeroStandIn.h"

namespace {

using engine::vec3;
using hero_test::HeroStandInFixture;

class HealthControllerTest : public HeroStandInFixture {};

TEST_F(HealthControllerTest, LevelStartsAtFullHealthNotSprinting) {
  // Stale values from an earlier level, set before Build so that only the controller's start can
  // replace them.
  GlobalConstant::playerHealth = 12.f;
  GlobalConstant::isFastRunnig = true;
  Build();
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f);
  EXPECT_FLOAT_EQ(health->HP, 100.f);
  EXPECT_FALSE(GlobalConstant::isFastRunnig);
}

// ------------------------------------------------------------- health bags

TEST_F(HealthControllerTest, HealthBagRefillsOnlyBelowFullHealth) {
  struct Case {
    float before;
    bool bagTaken;
  };
  // 99.5 is the row that separates "below full" from "badly hurt": half a point missing is enough
  // to use up the bag.
  for (Case c : {Case{100.f, false}, Case{99.5f, true}, Case{3.f, true}}) {
    SCOPED_TRACE(c.before);
    Fresh();
    engine::SceneObject* bag = nullptr;
    Build([&](engine::Scene& s) { bag = &Volume(s, "healthBag", {10, 0, 0}, vec3(0.6f)); });
    // The Ref turns false once the bag is destroyed; the raw pointer would dangle and could not be
    // tested.
    engine::Ref<engine::SceneObject> bagRef(bag);
    GlobalConstant::playerHealth = c.before;
    MoveHeroTo({10, 0, 0});
    StepFixed(3);
    EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, c.bagTaken ? 100.f : c.before);
    EXPECT_EQ(bool(bagRef), !c.bagTaken);
  }
}

TEST_F(HealthControllerTest, BagLeftAtFullHealthIsTakenOnTheNextVisit) {
  engine::SceneObject* bag = nullptr;
  Build([&](engine::Scene& s) { bag = &Volume(s, "healthBag", {10, 0, 0}, vec3(0.6f)); });
  engine::Ref<engine::SceneObject> bagRef(bag);
  MoveHeroTo({10, 0, 0});
  StepFixed(3);
  ASSERT_TRUE(bagRef);
  // He has to be outside while his health drops, so the refill can only come from the second
  // visit.
  MoveHeroTo({0, 0, 0});
  StepFixed(3);
  GlobalConstant::playerHealth = 40.f;
  MoveHeroTo({10, 0, 0});
  StepFixed(3);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f);
  EXPECT_FALSE(bagRef);
}

// ------------------------------------------------------------------- money

// Each touch of a money object pays exactly one of 20, 30 or 40 into the
// profile, shows the balance on the HUD and removes the money.
TEST_F(HealthControllerTest, MoneyPaysOneOfItsAmountsAndShowsTheBalance) {
  engine::ui::Text* label = nullptr;
  Build([&](engine::Scene& s) {
    auto& hud = s.CreateObject("HUD");
    auto& labelObject = s.CreateObject("Money Text", &hud.transform());
    labelObject.AddComponent<engine::ui::RectTransform>();
    label = &labelObject.AddComponent<engine::ui::Text>();
    hud.AddComponent<GameUI>().panels.money = label;
  });
  // Starting from 500 tells the balance from the gain: a payment of 20 must show as "520", not
  // "20".
  Data::Instance.SetCoins(500);
  std::set<int> paid;
  // If the three amounts are equally likely, 30 rounds miss one of them with a chance of about 3 *
  // (2/3)^30, or 1 in 60,000.
  for (int i = 0; i < 30; ++i) {
    auto& money = Volume(scene(), "money", {10, 0, 0}, vec3(0.6f));
    engine::Ref<engine::SceneObject> moneyRef(money);
    const int before = Data::Instance.GetCoins();
    MoveHeroTo({10, 0, 0});
    StepFixed(3);
    // Three steps pass with the hero at the money, yet the difference has to be a single amount.
    const int gain = Data::Instance.GetCoins() - before;
    EXPECT_TRUE(gain == 20 || gain == 30 || gain == 40) << gain;
    paid.insert(gain);
    EXPECT_EQ(label->text, std::to_string(Data::Instance.GetCoins()));
    EXPECT_FALSE(moneyRef);
    // The next money appears at the same spot, so he must be away before it is created.
    MoveHeroTo({0, 0, 0});
    StepFixed(2);
  }
  // Chosen at random among all three, not always the same one.
  EXPECT_EQ(paid, (std::set<int>{20, 30, 40}));
  // The pick-up changes the profile only, not the working copy.
  EXPECT_EQ(GlobalConstant::money, 0);
}

TEST_F(HealthControllerTest, MoneyWithoutHudStillPays) {
  Build([&](engine::Scene& s) { Volume(s, "money", {10, 0, 0}, vec3(0.6f)); });
  MoveHeroTo({10, 0, 0});
  StepFixed(3);
  // The balance is compared directly, which relies on the profile starting with no coins.
  const int coins = Data::Instance.GetCoins();
  EXPECT_TRUE(coins == 20 || coins == 30 || coins == 40) << coins;
  EXPECT_TRUE(engine::Log::Contains("no HUD"));
}

// ---------------------------------------------------------- gun-shop point

TEST_F(HealthControllerTest, GunShopPointFlagFollowsStayAndAnyExit) {
  engine::SceneObject* other = nullptr;
  Build([&](engine::Scene& s) {
    Volume(s, "GunShopingPoint", {10, 0, 0});
    // A second collider inside the hero's trigger volume, one that can leave it while he stands
    // still.
    other = &Volume(s, "Untagged", {10, 0, 0}, vec3(1));
  });
  MoveHeroTo({10, 0, 0});
  StepFixed(2);
  EXPECT_TRUE(GlobalConstant::isOnGunShopingPoint);

  // Any collider leaving the volume clears the flag, even with the hero
  // still standing in the shop; the next step's stay sets it again.
  scene().Destroy(*other);
  // Single steps matter here: the exit clears the flag in the first and the stay restores it in
  // the second, so a longer run would hide the gap.
  StepFixed(1);
  EXPECT_FALSE(GlobalConstant::isOnGunShopingPoint);
  StepFixed(1);
  EXPECT_TRUE(GlobalConstant::isOnGunShopingPoint);

  // The shop box is 4 wide and spans x = 8 to 12, so the origin is well outside.
  MoveHeroTo({0, 0, 0});
  StepFixed(2);
  EXPECT_FALSE(GlobalConstant::isOnGunShopingPoint);
}

// ------------------------------------------------------------------- death

TEST_F(HealthControllerTest, DeathAtOrBelowZeroStopsTheHeroOnce) {
  struct Case {
    float health;
    bool dies;
  };
  // The rows sit around the limit: 0.01 still lives, exactly 0 dies, and -3 shows that HP mirrors
  // the value without clamping it.
  for (Case c : {Case{0.01f, false}, Case{0.f, true}, Case{-3.f, true}}) {
    SCOPED_TRACE(c.health);
    Fresh();
    Build();
    GlobalConstant::playerHealth = c.health;
    Step(1);
    EXPECT_FLOAT_EQ(health->HP, c.health);
    EXPECT_EQ(health->hasDied(), c.dies);
    EXPECT_EQ(GlobalConstant::isGameOver, c.dies);
    EXPECT_EQ(animator->GetBool("isDead"), c.dies);
    EXPECT_EQ(control->enabled(), !c.dies);
    EXPECT_EQ(motor->enabled(), !c.dies);
    EXPECT_EQ(headLook->enabled(), !c.dies);
    // Health stays at or below zero for ten more frames, so a death counted every frame would push
    // the progress past 1.
    Step(10);
    EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("DIE 10 TIME"), c.dies ? 1.f : 0.f);
  }
}

TEST_F(HealthControllerTest, HealthBagAfterDeathDoesNotBringTheControlsBack) {
  Build([&](engine::Scene& s) { Volume(s, "healthBag", {10, 0, 0}, vec3(0.6f)); });
  GlobalConstant::playerHealth = 0.f;
  Step(1);
  ASSERT_TRUE(health->hasDied());
  MoveHeroTo({10, 0, 0});
  StepFixed(5);
  // The bag still refills the number; death is remembered apart from it, so the controls stay off
  // and the count stays at 1.
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f);
  EXPECT_FALSE(control->enabled());
  EXPECT_FALSE(motor->enabled());
  EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("DIE 10 TIME"), 1.f);
}

// ------------------------------------------------------------- enemy blows

TEST_F(HealthControllerTest, EnemyBlowHurtsOnlyInsideTheHitWindow) {
  for (bool inWindow : {false, true}) {
    SCOPED_TRACE(inWindow);
    Fresh();
    Build([&](engine::Scene& s) {
      s.CreateObject("Weapon Pool").AddComponent<kits::EffectPool>();
      Volume(s, "EnemyfightingOrgan", {10, 0, 0}, vec3(0.5f, 2, 0.5f));
    });
    // Drops earlier lines, so a match for "istriggerCall" can only come from this row's blow.
    engine::Log::Clear();
    GlobalConstant::isEnemyFight = inWindow;
    MoveHeroTo({10, 0, 0});
    StepFixed(3);
    // One contact costs one point, 100 to 99, although the hero stays in the box for three steps.
    EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, inWindow ? 99.f : 100.f);
    EXPECT_EQ(engine::Log::Contains("istriggerCall"), inWindow);
    EXPECT_EQ(kits::EffectPool::Instance()->activeCount(kits::BloodPrefab().name), inWindow ? 1 : 0);
    if (inWindow) {  // on the chest, where the blow landed
      engine::SceneObject* blood = scene().Find(kits::BloodPrefab().name);
      ASSERT_NE(blood, nullptr);
      // The blood point hangs 1.3 above the hero's origin and moves with him, so the effect is
      // compared with its current position.
      EXPECT_LT(glm::length(blood->transform().position() - bloodPoint->transform().position()), 1e-3f);
    }
  }
}

TEST_F(HealthControllerTest, EnemyBlowWithoutWeaponPoolStillHurts) {
  // No EffectPool is in this scene: the damage must not depend on the blood effect being
  // available.
  Build([&](engine::Scene& s) { Volume(s, "EnemyfightingOrgan", {10, 0, 0}, vec3(0.5f, 2, 0.5f)); });
  GlobalConstant::isEnemyFight = true;
  MoveHeroTo({10, 0, 0});
  StepFixed(3);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 99.f);
}

// ------------------------------------------------------------------ bullets

// A bullet that hits any collider of the hero - his capsule or his trigger
// volume - costs HpDecRatioPlayer; fifty of them kill him.
TEST_F(HealthControllerTest, BulletsLowerHealthUntilDeath) {
  Build();
  // HealthController sits on the child trigger volume, so this is a different object from the
  // hero, who carries the body capsule.
  engine::SceneObject& volume = health->object();
  kits::BulletDamage::Apply(*hero, kits::SparksPrefab());
  kits::BulletDamage::Apply(volume, kits::SparksPrefab());
  // Two hits at 2 points each, 100 - 4 = 96, taken off at once without a step.
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 96.f);
  // 47 more make 49 hits: 96 - 94 leaves 2, the last value at which he lives.
  for (int i = 0; i < 47; ++i) kits::BulletDamage::Apply(volume, kits::SparksPrefab());
  Step(1);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 2.f);
  EXPECT_FALSE(health->hasDied());
  kits::BulletDamage::Apply(*hero, kits::SparksPrefab());
  // The fiftieth hit brings health to 0, but death is only noticed when a frame runs.
  Step(1);
  EXPECT_TRUE(health->hasDied());
  EXPECT_TRUE(GlobalConstant::isGameOver);
}

}  // namespace
