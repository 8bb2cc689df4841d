#include "content/prefabs/Hero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/HeroAnimator.h"
#include "content/prefabs/HeroPose.h"
#include "content/scenes/ScenePieces.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/ThirdPersonUserControl.h"
#include "kits/weapons/WeaponController.h"
#include "kits/weapons/WeaponLauncher.h"
#include "tests/support/SceneFixture.h"

namespace {

using content::PoseFor;

class HeroTest : public testing_support::SceneFixture {
 protected:
  void Build() {
    LoadScene([this](engine::Scene& s) {
      content::Ground(s, engine::vec2(50, 50), engine::vec4(0.5f, 0.5f, 0.5f, 1), nullptr);
      hero = &content::BuildHero(s, content::HeroLook{});
    });
    Step(1);
  }
  engine::SceneObject* hero = nullptr;
};

// Every name the player control, fighting, guns, health, swimming and the
// vehicle sequences write or play must exist, or the animator only warns.
TEST_F(HeroTest, AnimatorKnowsEveryParameterAndStateTheGameNames) {
  auto c = content::HeroAnimatorController();
  const char* bools[] = {"isDance", "isRunFast", "exbicep", "exweight", "exrunning", "isReloading", "isPistol",
                         "isShooting", "isSMpistol", "isSMGun", "isPunch", "isKick", "isKick2", "isDead",
                         "isSwimming", "DriveCar", "DriveBike", "BikeHit", "hitGround", "OnGround", "Crouch"};
  for (const char* b : bools) {
    SCOPED_TRACE(b);
    const int i = c->FindParameter(b);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c->parameters()[size_t(i)].type, engine::AnimatorParameterType::Bool);
  }
  for (const char* f : {"CarStatus", "BikeStatus", "Blend", "Forward", "Turn"}) {
    SCOPED_TRACE(f);
    const int i = c->FindParameter(f);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c->parameters()[size_t(i)].type, engine::AnimatorParameterType::Float);
  }
  for (const char* st : {"Grounded", "Sprint", "Airborne", "Crouching", "Drive Car", "Drive Bike", "Punch", "Kick",
                         "Kick2", "Dance", "Aim Pistol", "Aim Rifle", "Reload", "Swim", "Death"})
    EXPECT_GE(c->FindState(st), 0) << st;
}

// Each action bool takes the hero into its state and back to the walk;
// a higher action wins and two set bools do not toss him between states.
TEST_F(HeroTest, ActionsEnterTheirStatesAndHigherOnesWin) {
  Build();
  auto& a = *hero->GetComponent<engine::Animator>();
  struct Case {
    const char* parameter;
    const char* state;
  };
  for (Case c : {Case{"isPunch", "Punch"}, Case{"isKick2", "Kick2"}, Case{"exweight", "Weight Lift"},
                 Case{"isShooting", "Aim Rifle"}, Case{"isSwimming", "Swim"}}) {
    SCOPED_TRACE(c.parameter);
    a.SetBool(c.parameter, true);
    StepSeconds(0.3f);
    EXPECT_EQ(a.currentStateName(), c.state);
    a.SetBool(c.parameter, false);
    StepSeconds(0.3f);
    EXPECT_EQ(a.currentStateName(), "Grounded");
  }
  // (the player control rewrites "isDance" every step; the shooting-mode
  // pose is left alone)
  a.SetBool("isSMGun", true);
  a.SetBool("isPunch", true);
  for (int i = 0; i < 10; ++i) {
    Step(3);
    EXPECT_EQ(a.currentStateName(), "Punch");
  }
}

// Five guns in the right fist, pistols and rifles among them, each with its
// launcher (bullets leave the hero's own layer out) and a hidden flash.
TEST_F(HeroTest, GunsWithLaunchersAndMuzzleFlashesInTheRightHand) {
  Build();
  auto& control = *hero->GetComponent<ThirdPersonUserControl>();
  auto& weapons = *hero->GetComponent<kits::WeaponController>();
  ASSERT_GE(control.GunsObjects.size(), 5u);
  ASSERT_EQ(control.firMuzzules.size(), control.GunsObjects.size());
  ASSERT_EQ(weapons.launchers.size(), control.GunsObjects.size());
  int pistols = 0, rifles = 0;
  for (size_t i = 0; i < control.GunsObjects.size(); ++i) {
    SCOPED_TRACE(i);
    auto& gun = *control.GunsObjects[i];
    EXPECT_EQ(gun.transform().parent()->object().name(), "Right Hand");
    auto* launcher = gun.GetComponentInChildren<kits::WeaponLauncher>(true);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher, weapons.launchers[i].get());
    EXPECT_EQ(launcher->layerMask & (1u << content::kHeroLayer), 0u);
    (launcher->isPistol ? pistols : rifles)++;
    auto& flash = *control.firMuzzules[i].firMuzzul;
    EXPECT_TRUE(flash.transform().IsChildOf(gun.transform()));
    EXPECT_NE(flash.GetComponent<engine::render::ParticleSystem>(), nullptr);
    EXPECT_FALSE(flash.activeSelf());
  }
  EXPECT_GE(pistols, 1);
  EXPECT_GE(rifles, 1);
}

// Fists and feet are the "fightingOrgan" triggers; the kick sphere is the
// "Kick" trigger cars feel.
TEST_F(HeroTest, FightingLimbsAreTaggedTriggers) {
  Build();
  std::vector<std::string> organs;
  for (auto* c : hero->GetComponentsInChildren<engine::Collider>(true))
    if (c->object().CompareTag("fightingOrgan")) {
      EXPECT_TRUE(c->isTrigger()) << c->object().name();
      organs.push_back(c->object().name());
    }
  EXPECT_EQ(organs.size(), 4u);
  engine::Transform* kick = hero->transform().Find("Kick Sphere");
  ASSERT_NE(kick, nullptr);
  EXPECT_TRUE(kick->object().CompareTag("Kick"));
}

// The procedural poses: each action moves the limbs a player would look at.
TEST(HeroPoseTest, EachActionMovesItsLimbs) {
  const auto walkA = PoseFor("Grounded", 0.25f, 1.f), walkB = PoseFor("Grounded", 0.75f, 1.f);
  EXPECT_GT(walkA.legL.x, 20.f);
  EXPECT_LT(walkB.legL.x, -20.f);
  EXPECT_FLOAT_EQ(walkA.legL.x, -walkA.legR.x);  // legs in opposition
  EXPECT_FLOAT_EQ(PoseFor("Grounded", 0.25f, 0.f).legL.x, 0.f);  // standing still
  EXPECT_GT(PoseFor("Sprint", 0.25f, 1.f).legL.x, walkA.legL.x);
  EXPECT_LT(PoseFor("Punch", 0.25f, 0).armR.x, -60.f);  // the right jab reaches forward
  EXPECT_LT(PoseFor("Punch", 0.75f, 0).armL.x, -60.f);  // then the left
  EXPECT_LT(PoseFor("Kick", 0.5f, 0).legR.x, -60.f);
  EXPECT_GT(PoseFor("Kick2", 0.5f, 0).legL.z, 60.f);
  EXPECT_GT(PoseFor("Dance", 0.25f, 0).armL.z, 60.f);
  EXPECT_LT(PoseFor("Aim Pistol", 0.f, 0).armR.x, -80.f);
  EXPECT_LT(PoseFor("Aim Rifle", 0.f, 0).armL.x, -80.f);
  EXPECT_NE(PoseFor("Reload", 0.1f, 0).armL.x, PoseFor("Reload", 0.3f, 0).armL.x);
  EXPECT_GT(PoseFor("Swim", 0.f, 0).torso.x, 60.f);
  EXPECT_LT(PoseFor("Death", 1.f, 0).torso.x, -60.f);
  EXPECT_GT(PoseFor("Death", 1.f, 0).bodyDrop, 0.5f);
}

// The pose component turns the real limb pivots from the animator.
TEST_F(HeroTest, PoseComponentMovesTheModel) {
  Build();
  auto& a = *hero->GetComponent<engine::Animator>();
  auto* arm = hero->transform().Find("Model/Pelvis/Torso/Right Arm");
  ASSERT_NE(arm, nullptr);
  const engine::quat rest = arm->localRotation();
  a.SetBool("isShooting", true);
  StepSeconds(0.3f);
  EXPECT_LT(std::abs(glm::dot(rest, arm->localRotation())), 0.9f);
}

}  // namespace
