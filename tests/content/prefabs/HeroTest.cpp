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

// No state of the hero's animator leaves him in the rest pose: a state
// added without a pose would show him standing stiff through it.
TEST(HeroPoseTest, EveryStateButStandingHasAPose) {
  const content::LimbAngles rest;
  auto differs = [&](const content::LimbAngles& p) {
    const engine::vec3 a[] = {p.torso, p.head, p.armL, p.armR, p.legL, p.legR};
    const engine::vec3 b[] = {rest.torso, rest.head, rest.armL, rest.armR, rest.legL, rest.legR};
    for (int i = 0; i < 6; ++i)
      if (glm::length(a[i] - b[i]) > 5.f) return true;
    return p.bodyDrop > 0.05f;
  };
  for (const auto& st : content::HeroAnimatorController()->states()) {
    if (st.name == "Grounded") continue;  // standing still is the rest pose
    EXPECT_TRUE(differs(PoseFor(st.name, 0.3f, 0.f))) << st.name;
  }
}

// The rope's and the magic's moves at the moments a player sees them.
TEST(HeroPoseTest, RopeAndMagicMoves) {
  using content::LimbAngles;
  using Part = float (*)(const LimbAngles&);
  struct Case {
    const char* state;
    float t;
    const char* what;
    Part part;
    float lo, hi;
  };
  const Case cases[] = {
      {"Rope Throw", 0.2f, "right arm wound up overhead", [](const LimbAngles& p) { return p.armR.x; }, -180,
       -120},
      {"Rope Throw", 1.f, "both hands on the rope ahead",
       [](const LimbAngles& p) { return std::max(p.armL.x, p.armR.x); }, -100, -60},
      {"Rope Throw", 1.f, "leaning back on it", [](const LimbAngles& p) { return p.torso.x; }, -40, -5},
      {"Rope Throw", 2.9f, "the yank pulls the hands in", [](const LimbAngles& p) { return p.armR.x; }, -60,
       0},
      {"Fly Hero Idle", 1.f, "rope hand pointing ahead", [](const LimbAngles& p) { return p.armR.x; }, -180,
       -120},
      {"Fly Hero Idle", 1.f, "crouched to spring", [](const LimbAngles& p) { return p.bodyDrop; }, 0.15f,
       0.5f},
      {"Fly", 0.4f, "both arms forward", [](const LimbAngles& p) { return std::max(p.armL.x, p.armR.x); },
       -180, -130},
      {"Fly", 0.4f, "legs trailing", [](const LimbAngles& p) { return std::min(p.legL.x, p.legR.x); }, 10,
       60},
      {"Idle On Wall", 0.5f, "hands up on the wall",
       [](const LimbAngles& p) { return std::max(p.armL.x, p.armR.x); }, -180, -120},
      {"Roof Climb", 0.5f, "a knee up over the edge", [](const LimbAngles& p) { return p.legR.x; }, -95, -50},
      {"Roof Climb", 1.f, "standing on the roof",
       [](const LimbAngles& p) { return std::abs(p.legR.x) + std::abs(p.armL.x) + std::abs(p.torso.x); }, 0,
       1},
      {"Move Up", 0.6f, "arms reaching high", [](const LimbAngles& p) { return p.armL.x; }, -180, -170},
      {"Area Magic 1", 0.4f, "fists overhead", [](const LimbAngles& p) { return p.armR.x; }, -180, -150},
      {"Area Magic 1", 0.56f, "slammed down, bent over", [](const LimbAngles& p) { return p.torso.x; }, 25,
       50},
      {"Area Magic 2", 0.5f, "arms flung wide",
       [](const LimbAngles& p) { return std::min(p.armL.z, -p.armR.z); }, 90, 130},
      {"Throw Laser", 0.5f, "palms straight ahead", [](const LimbAngles& p) { return p.armR.x; }, -95, -85},
      {"Throw Ball", 0.6f, "turned away, gathering", [](const LimbAngles& p) { return p.torso.y; }, -40, -25},
      {"Throw Ball", 0.8f, "hurled with the right arm", [](const LimbAngles& p) { return p.armR.x; }, -110,
       -85},
  };
  for (const Case& c : cases) {
    const float v = c.part(PoseFor(c.state, c.t, 0.f));
    EXPECT_TRUE(v >= c.lo && v <= c.hi) << c.state << " at " << c.t << ": " << c.what << " (" << v << ")";
  }
}

// On the wall the floats drive the limbs: pushing the stick climbs (arms and
// legs swing in turn), letting go holds him still, a side step leans him.
TEST(HeroPoseTest, WallFloatsClimbAndStep) {
  auto at = [](float t, float up, float side) {
    content::PoseParams in;
    in.wallForward = up;
    in.wallTurn = side;
    return content::PoseFor("Idle On Wall", t, in);
  };
  EXPECT_FLOAT_EQ(at(0.1f, 0, 0).armL.x, at(0.4f, 0, 0).armL.x);
  EXPECT_GT(std::abs(at(0.1f, 1, 0).armL.x - at(0.4f, 1, 0).armL.x), 30.f);
  EXPECT_GT(std::abs(at(0.1f, -1, 0).legL.x - at(0.4f, -1, 0).legL.x), 30.f);  // climbing down too
  EXPECT_LT(at(0.1f, 0, 1).torso.z, -5.f);
  EXPECT_GT(at(0.1f, 0, -1).torso.z, 5.f);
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

// The wall floats reach the pose through the hero's own animator.
TEST_F(HeroTest, ClimbingTheWallSwingsTheArms) {
  Build();
  auto& a = *hero->GetComponent<engine::Animator>();
  auto* arm = hero->transform().Find("Model/Pelvis/Torso/Left Arm");
  ASSERT_NE(arm, nullptr);
  a.SetTrigger("IdleOnWall");
  a.SetFloat("WallForward", 1.f);
  StepSeconds(0.3f);
  ASSERT_EQ(a.currentStateName(), "Idle On Wall");
  const engine::quat before = arm->localRotation();
  StepSeconds(0.2f);
  EXPECT_LT(std::abs(glm::dot(before, arm->localRotation())), 0.995f);
}

}  // namespace
