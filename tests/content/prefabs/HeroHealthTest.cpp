/*
 * Puts a hero on flat ground, gives him the health and swimming parts, and checks what their
 * trigger volume does when he meets pickups and water. Build makes the scene and must come first;
 * MoveHeroTo then sets him down somewhere and steps the physics, which is when the triggers
 * report. Outcomes are read from the parts, from the shared game values and from the saved coins.
 */
#include "content/prefabs/HeroHealth.h"
#include "content/prefabs/Pickups.h"
#include "content/prefabs/PoolSwimStart.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/player/FootStepController.h"
#include "game/player/HealthController.h"
#include "game/player/SwimmingController.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/headlook/HeadLook.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

// A recipe-built hero with the health and water parts attached, on flat
// ground, with whatever the test places around him.
class HeroHealthTest : public testing_support::SceneFixture {
 protected:
  // The extra objects are placed before the hero is built, so that callback must not use motor,
  // hero or the two parts.
  void Build(const std::function<void(engine::Scene&)>& extra = {}) {
    LoadScene([&](engine::Scene& s) {
      auto& ground = s.CreateObject("ground");
      // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the tests
      // place the hero at.
      ground.transform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<engine::BoxCollider>().size = vec3(400, 1, 400);
      // Tests without surroundings pass nothing, and calling an empty std::function would throw.
      if (extra) extra(s);
      kits::CharacterRecipe r;
      r.name = "Hero";
      r.tag = "Player";
      r.layer = 15;
      r.withModel = false;
      motor = &kits::BuildCharacter(s, r);
      hero = &motor->object();
      hero->AddComponent<kits::HeadLook>();
      health = &content::AttachHeroHealth(*hero);
      swimming = &content::AttachHeroSwimming(*hero);
    });
    Step(5, engine::Physics::kFixedStep);
  }
  // Sets him down at once without crossing the ground between, so he touches only what is at the
  // target. The steps afterwards let the physics notice what he entered or left.
  void MoveHeroTo(vec3 p) {
    hero->transform().SetPosition(p);
    Step(3, engine::Physics::kFixedStep);
  }

  // The scene owns these four; they are set while it is built and are valid only as long as it
  // lives.
  kits::ThirdPersonCharacter* motor = nullptr;
  engine::SceneObject* hero = nullptr;
  HealthController* health = nullptr;
  SwimmingController* swimming = nullptr;
};

TEST_F(HeroHealthTest, BothPartsShareOneTriggerVolumeAndTheFeetHaveTheirOwn) {
  Build();
  engine::SceneObject& volume = content::HeroTriggerVolume(*hero);
  EXPECT_EQ(&health->object(), &volume);
  EXPECT_EQ(&swimming->object(), &volume);
  EXPECT_EQ(volume.transform().parent(), &hero->transform());
  EXPECT_EQ(volume.layer(), hero->layer());
  auto* capsule = volume.GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_TRUE(capsule->isTrigger());
  // The trigger is wider than the solid body, so it can overlap things that the body is stopped
  // by.
  EXPECT_GT(capsule->radius, hero->GetComponent<engine::CapsuleCollider>()->radius);

  auto feet = hero->GetComponentsInChildren<FootStepController>();
  ASSERT_EQ(feet.size(), 1u);
  EXPECT_NE(&feet[0]->object(), &volume);
  EXPECT_TRUE(bool(health->bloodparticle));
  EXPECT_TRUE(health->particlePos);
}

TEST_F(HeroHealthTest, PickupsAreTakenByWalkingIntoThem) {
  engine::Ref<engine::SceneObject> bag, money;
  Build([&](engine::Scene& s) {
    // The pickups lie 10 and 20 away from the start, so he touches neither before he is moved and
    // then takes one at a time.
    bag = content::HealthBagPrefab().Instantiate(s, {10, 0, 0}, engine::quat(1, 0, 0, 0));
    money = content::MoneyPrefab().Instantiate(s, {20, 0, 0}, engine::quat(1, 0, 0, 0));
  });
  EXPECT_TRUE(bag->CompareTag("healthBag"));
  EXPECT_TRUE(money->CompareTag("money"));

  GlobalConstant::playerHealth = 30.f;
  MoveHeroTo({10, 0, 0});
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f);
  // The reference turns false once its object is destroyed, which shows that the bag was used up.
  EXPECT_FALSE(bag);

  MoveHeroTo({20, 0, 0});
  const int coins = Data::Instance.GetCoins();
  // The amount varies between three values, so the test accepts any of them.
  EXPECT_TRUE(coins == 20 || coins == 30 || coins == 40) << coins;
  EXPECT_FALSE(money);
}

// Deep water with its behaviour starts the swim when the hero wades in and
// his own side ends it, and every drain, when he wades out.
TEST_F(HeroHealthTest, PoolVolumeStartsTheSwimAndLeavingEndsIt) {
  Build([](engine::Scene& s) {
    auto& pool = s.CreateObject("Deep Water");
    pool.SetTag("pool");
    // The volume reaches from x = 8 to 12 and from y = 0 to 2, clear of the hero's starting place
    // at x = 0.
    pool.transform().SetPosition({10, 1, 0});
    auto& box = pool.AddComponent<engine::BoxCollider>();
    box.size = vec3(4, 2, 4);
    box.SetTrigger(true);
    content::AttachWaterBehaviour(pool);
  });
  MoveHeroTo({10, 0, 0});
  EXPECT_TRUE(swimming->swimming());
  EXPECT_TRUE(GlobalConstant::isSwmming);
  EXPECT_FALSE(hero->GetComponent<kits::HeadLook>()->enabled());
  EXPECT_GT(swimming->drainCount(), 0);

  MoveHeroTo({0, 0, 0});
  EXPECT_FALSE(swimming->swimming());
  EXPECT_FALSE(GlobalConstant::isSwmming);
  EXPECT_EQ(swimming->drainCount(), 0);
  // A few steps in the water may cost some health, so the check leaves room for that and does not
  // ask for the full 100.
  EXPECT_GT(GlobalConstant::playerHealth, 90.f);
}

TEST_F(HeroHealthTest, ShallowWaterNeedsNoBehaviourOfItsOwn) {
  engine::SceneObject* water = nullptr;
  Build([&](engine::Scene& s) {
    water = &s.CreateObject("Shallow Water");
    water->SetTag("water");
    water->transform().SetPosition({10, 0.25f, 0});
    auto& box = water->AddComponent<engine::BoxCollider>();
    box.size = vec3(4, 0.5f, 4);
    box.SetTrigger(true);
    content::AttachWaterBehaviour(*water);
  });
  // The same attach call adds no swim start to an object tagged "water". The walking flag below
  // must therefore come from the hero's own side.
  EXPECT_EQ(water->GetComponent<content::PoolSwimStart>(), nullptr);
  MoveHeroTo({10, 0, 0});
  EXPECT_TRUE(GlobalConstant::isWalkOnWater);
  EXPECT_FALSE(GlobalConstant::isSwmming);
}

}  // namespace
