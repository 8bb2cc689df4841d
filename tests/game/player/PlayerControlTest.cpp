#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "kits/touch/TouchController.h"
#include "tests/game/player/HeroFixture.h"

namespace {

using engine::vec3;

class PlayerControlTest : public hero_test::HeroFixture {};

// Sprinting needs the stamina the HUD's bar reports; without it the hero
// walks at normal pace whatever the key says.
TEST_F(PlayerControlTest, SprintWithAndWithoutStamina) {
  struct Case {
    float stamina;
    bool sprints;
  };
  for (Case c : {Case{0.f, false}, Case{40.f, true}}) {
    SCOPED_TRACE(c.stamina);
    Build({0}, 90.f);  // the camera looks along +x
    GlobalConstant::playerStamina = c.stamina;
    PlayInput("0 down Left Shift\n");
    StepSeconds(0.5f);
    EXPECT_EQ(animator().GetBool("isRunFast"), c.sprints);
    EXPECT_EQ(GlobalConstant::isFastRunnig, c.sprints);
    EXPECT_EQ(control().isRunning(), c.sprints);
    EXPECT_FLOAT_EQ(motor().m_MoveSpeedMultiplier, c.sprints ? control().fastSpeed : control().normalSpeed);
    if (c.sprints) {
      // No stick touched, yet he runs straight along the camera's heading.
      EXPECT_FLOAT_EQ(control().vertical(), 1.f);
      EXPECT_NEAR(control().lastMove().x, 1.f, 1e-3f);
      EXPECT_NEAR(control().lastMove().z, 0.f, 1e-3f);
      EXPECT_GT(hero->transform().position().x, 1.f);
      EXPECT_EQ(animator().currentStateName(), "Sprint");
    } else {
      EXPECT_FLOAT_EQ(control().vertical(), 0.f);
      EXPECT_LT(glm::length(hero->transform().position() * vec3(1, 0, 1)), 0.05f);
    }
    // Letting go drops back to the walk pace.
    PlayInput("0 up Left Shift\n");
    Step(3);
    EXPECT_FALSE(animator().GetBool("isRunFast"));
    EXPECT_FALSE(GlobalConstant::isFastRunnig);
  }
}

// A guide dialogue on the touch scheme stops the stick and the run button,
// while dancing and leaving an exercise still answer.
TEST_F(PlayerControlTest, GuideDialogueFreezesTouchMovementButNotDanceOrExerciseExit) {
  Build();
  kits::ControlManager::startMode = kits::ControlMode::touch;
  GlobalConstant::playerStamina = 50;
  GlobalConstant::isguide = true;
  GlobalConstant::isBicepEquipment = true;
  animator().SetBool("exbicep", true);
  engine::Input::FeedAxis("Horizontal", 1.f);
  engine::Input::FeedAxis("Vertical", 1.f);
  PlayInput("0 down Run\n0 down Dance\n0 down ExerciseExit\n");
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(control().horizontal(), 0.f);
  EXPECT_FLOAT_EQ(control().vertical(), 0.f);
  EXPECT_FALSE(GlobalConstant::isFastRunnig);
  EXPECT_LT(glm::length(hero->transform().position() * vec3(1, 0, 1)), 0.05f);
  EXPECT_TRUE(animator().GetBool("isDance"));
  EXPECT_FALSE(GlobalConstant::isBicepEquipment);
  EXPECT_FALSE(animator().GetBool("exbicep"));
  EXPECT_FALSE(control().gymEquipment[0]->activeSelf());

  // The dialogue closes: the same held stick and button move and run him.
  GlobalConstant::isguide = false;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(control().horizontal(), 1.f);
  EXPECT_TRUE(GlobalConstant::isFastRunnig);
  EXPECT_GT(glm::length(hero->transform().position() * vec3(1, 0, 1)), 0.5f);
}

// On the keyboard too a dialogue holds the hero: W held reads as no move
// until the box closes.
TEST_F(PlayerControlTest, GuideDialogueFreezesKeyboardMovement) {
  Build();
  GlobalConstant::isguide = true;
  PlayInput("0 down W\n");
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(control().vertical(), 0.f);
  GlobalConstant::isguide = false;
  StepSeconds(0.5f);
  EXPECT_GT(control().vertical(), 0.5f);
}

// B is read as held: every step re-arms the shoot controls and puts the
// first owned gun back in hand.
TEST_F(PlayerControlTest, HoldingBReArmsTheShootControlsEveryStep) {
  Build({3, 1});
  EXPECT_FALSE(GlobalConstant::isShootControlOn);
  EXPECT_TRUE(VisibleGuns().empty());
  PlayInput("0 down B\n");
  Step(2);
  EXPECT_TRUE(GlobalConstant::isShootControlOn);
  EXPECT_EQ(GlobalConstant::CurrrentGun, 3);
  EXPECT_EQ(VisibleGuns(), std::vector<int>{3});

  GlobalConstant::CurrrentGun = 1;  // as a gun switch would
  GlobalConstant::isShootControlOn = false;
  Step(2);
  EXPECT_EQ(GlobalConstant::CurrrentGun, 3);
  EXPECT_TRUE(GlobalConstant::isShootControlOn);

  // T, once B is up, puts the guns away. A press is seen by the physics
  // steps of its frame only, so these frames are one step long each.
  PlayInput("0 up B\n0.05 down T\n");
  Step(6, 0.02f);
  EXPECT_FALSE(GlobalConstant::isShootControlOn);
  EXPECT_TRUE(VisibleGuns().empty());
}

// The swimming sound plays only while swimming forward or to the right.
TEST_F(PlayerControlTest, SwimmingSoundOnlyForPositiveDirections) {
  struct Case {
    bool swimming;
    float h, v;
    bool sound;
  };
  const Case cases[] = {
      {true, 1, 0, true},   {true, 0, 1, true},   {true, -1, 1, true}, {true, -1, 0, false},
      {true, 0, -1, false}, {true, 0, 0, false},  {false, 1, 1, false},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.swimming << " h=" << c.h << " v=" << c.v);
    GlobalConstant::isSwmming = c.swimming;
    engine::Input::FeedAxis("Horizontal", c.h);
    engine::Input::FeedAxis("Vertical", c.v);
    Step(2);
    EXPECT_EQ(control().swimingSoundSource->activeSelf(), c.sound);
  }
}

// A jump pressed while fire is held in the first-shot delay waits: those
// steps end before the motor; the first step past the delay jumps.
TEST_F(PlayerControlTest, PendingJumpCarriedAcrossTheFirstShotDelay) {
  Build();
  PlayInput("0 down V\n0 down Space\n0.05 up Space\n");
  Step(3);
  EXPECT_TRUE(control().jumpPending());
  EXPECT_GE(GlobalConstant::firtFireTime, 0.f);
  EXPECT_LT(hero->transform().position().y, 0.01f);
  // Both the launcher's frames and the control's steps count the delay down.
  StepSeconds(0.6f);
  EXPECT_LT(GlobalConstant::firtFireTime, 0.f);
  EXPECT_FALSE(control().jumpPending());
  StepSeconds(0.1f);
  EXPECT_GT(hero->transform().position().y, 0.1f);
}

// A broken reference ends the step with a log line, and the next one runs;
// a test that asks for rethrown faults sees the exception itself.
TEST_F(PlayerControlTest, FailuresAreLoggedAndTheNextStepRuns) {
  Build();
  control().GunsObjects.clear();
  GlobalConstant::isShootControlOn = true;
  EXPECT_THROW(Step(2), std::out_of_range);

  engine::Scene::rethrowCallbackErrors = false;
  engine::Log::Clear();
  Step(3);
  const size_t failures = engine::Log::Count("ThirdPersonUserControl physics step: gun model 0 is missing");
  EXPECT_GE(failures, 2u);
  Step(3);
  EXPECT_GT(engine::Log::Count("ThirdPersonUserControl physics step: gun model 0 is missing"), failures);
  // The frame update still runs in between: the reload pose follows the state.
  GlobalConstant::isReloadingTime = true;
  Step(1);
  EXPECT_TRUE(animator().GetBool("isReloading"));
  engine::Scene::rethrowCallbackErrors = true;
}

}  // namespace

namespace {

// The touch layout's groups switch as one: the shoot buttons come up and
// the fight buttons go with the shoot switch, and back with the fight one;
// leaving an exercise hides its button and gives the stick back.
TEST_F(PlayerControlTest, TouchGroupsFollowTheControlSwitches) {
  Data::Instance.SetPurchaseGunsList({0});
  kits::TouchController* touch = nullptr;
  LoadScene([&](engine::Scene& s) {
    content::Ground(s, engine::vec2(50, 50), engine::vec4(0.5f), nullptr);
    touch = &s.CreateObject("Touch").AddComponent<kits::TouchController>();
    touch->zones.resize(11);
    touch->sticks.resize(1);
    for (auto& z : touch->zones) z.SetOn(false);  // the layout starts with everything hidden
    touch->SetStickOn(0, false);
    hero = &content::BuildHero(s, content::HeroLook{});
  });
  Step(2);
  EXPECT_TRUE(touch->zones[2].visible());  // a gun is owned: the way into the shoot controls
  kits::ControlManager::startMode = kits::ControlMode::touch;
  auto on = [&](int z) { return touch->zones[size_t(z)].visible() && touch->zones[size_t(z)].enableGetButton; };

  PlayInput("0 down SwichControlShoot\n0.1 up SwichControlShoot\n");
  Step(6, 0.02f);
  EXPECT_TRUE(GlobalConstant::isShootControlOn);
  for (int z : {0, 1, 8}) EXPECT_TRUE(on(z)) << z;
  for (int z : {2, 5, 6}) EXPECT_FALSE(on(z)) << z;
  EXPECT_EQ(VisibleGuns(), std::vector<int>{0});

  PlayInput("0 down SwichControlFight\n0.1 up SwichControlFight\n");
  Step(6, 0.02f);
  EXPECT_FALSE(GlobalConstant::isShootControlOn);
  for (int z : {0, 1, 8}) EXPECT_FALSE(on(z)) << z;
  for (int z : {2, 5, 6}) EXPECT_TRUE(on(z)) << z;
  EXPECT_TRUE(VisibleGuns().empty());

  touch->SetZoneOn(10, true);
  PlayInput("0 down ExerciseExit\n0.1 up ExerciseExit\n");
  Step(3, 0.02f);
  EXPECT_FALSE(on(10));
  EXPECT_TRUE(touch->sticks[0].visible());
  EXPECT_TRUE(touch->sticks[0].enableGetAxis);
}

// The shooting mode arms at start with the pose of the gun in hand.
TEST_F(PlayerControlTest, ShootingModePoseFollowsTheFirstOwnedGun) {
  struct Case {
    int gun;
    const char* pose;
    const char* other;
  };
  for (Case c : {Case{0, "isSMpistol", "isSMGun"}, Case{3, "isSMGun", "isSMpistol"}}) {
    SCOPED_TRACE(c.gun);
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Shooting;
    Build({c.gun});
    EXPECT_TRUE(GlobalConstant::isShootControlOn);
    EXPECT_EQ(GlobalConstant::CurrrentGun, c.gun);
    EXPECT_TRUE(animator().GetBool(c.pose));
    EXPECT_FALSE(animator().GetBool(c.other));
    EXPECT_EQ(VisibleGuns(), std::vector<int>{c.gun});
  }
}

}  // namespace
