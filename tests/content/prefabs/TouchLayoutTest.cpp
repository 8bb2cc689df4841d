#include "content/prefabs/TouchLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/prefabs/Hero.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "kits/touch/TouchController.h"
#include "kits/touch/TouchInput.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::vec2;
namespace tl = content::touch_layout;

class TouchLayoutTest : public testing_support::UiFixture {
 protected:
  void TearDown() override {
    engine::Input::FeedMouseButton(0, false);
    kits::ControlManager::startMode = kits::ControlMode::simple;
    UiFixture::TearDown();
  }
  void Build(kits::ControlMode mode) {
    kits::ControlManager::startMode = mode;
    Data::Instance.SetPurchaseGunsList({0});  // a gun to switch to
    LoadScene([this](engine::Scene& s) {
      content::Ground(s, vec2(50, 50), engine::vec4(0.5f, 0.5f, 0.5f, 1), nullptr);
      s.CreateObject("Control Manager").AddComponent<kits::ControlManager>();
      touch = &content::BuildTouchLayout(s);
      hero = &content::BuildHero(s, content::HeroLook{});
    });
    Step(2);
  }
  // A tap's first frame carries one physics step, where the player control
  // reads the button's going down (a 1/60 frame may carry none).
  void Press(vec2 p) {
    testing_support::MouseTo(engine(), p);
    engine::Input::FeedMouseButton(0, true);
    Step(1, engine::Time::fixedDeltaTime());
  }
  void Release() {
    engine::Input::FeedMouseButton(0, false);
    Step(1, engine::Time::fixedDeltaTime());
  }
  void Click(vec2 p) {
    Press(p);
    Release();
  }
  vec2 ZoneCenter(int i) { return touch->zone(i)->rect.center(); }
  bool Shown(int i) { return touch->zone(i)->visible() && touch->zone(i)->enableGetButton; }

  kits::TouchController* touch = nullptr;
  engine::SceneObject* hero = nullptr;
};

// The indices the player control and the weapons address carry the buttons
// they read, and every control fits the screen.
TEST_F(TouchLayoutTest, ZonesCarryTheButtonsTheGameReadsByIndex) {
  Build(kits::ControlMode::touch);
  struct Case {
    int zone;
    const char* button;
  };
  for (Case c : {Case{tl::kFire, "Fire1"}, Case{tl::kSwitchGun, "switchGun"}, Case{tl::kToShoot, "SwichControlShoot"},
                 Case{tl::kPunch, "punch"}, Case{tl::kKick, "kick"}, Case{tl::kToFight, "SwichControlFight"},
                 Case{tl::kExerciseExit, "ExerciseExit"}, Case{tl::kJump, "Jump"}, Case{tl::kRun, "Run"},
                 Case{tl::kDance, "Dance"}, Case{tl::kNitro, "Nitro"}, Case{tl::kHandbrake, "Handbrake"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(touch->zone(c.zone), nullptr);
    EXPECT_EQ(touch->zone(c.zone)->buttonName, c.button);
  }
  EXPECT_EQ(touch->stick(tl::kMoveStick)->horizontalAxis, "Horizontal");
  EXPECT_EQ(touch->stick(tl::kLookStick)->horizontalAxis, "Mouse X");
  for (const auto& z : touch->zones) {
    SCOPED_TRACE(z.buttonName);
    EXPECT_GE(z.rect.x, 0.f);
    EXPECT_GE(z.rect.y, 0.f);
    EXPECT_LE(z.rect.x + z.rect.width, 1280.f);
    EXPECT_LE(z.rect.y + z.rect.height, 720.f);
  }
}

// Outside the shooting mode the fight group is up; a tap on "Shoot" arms the
// shoot controls and swaps the groups, a tap on "Fight" swaps them back.
TEST_F(TouchLayoutTest, TappingTheShootZoneArmsTheShootControls) {
  Build(kits::ControlMode::touch);
  for (int z : {tl::kToShoot, tl::kPunch, tl::kKick}) EXPECT_TRUE(Shown(z)) << z;
  for (int z : {tl::kFire, tl::kSwitchGun, tl::kToFight, tl::kExerciseExit}) EXPECT_FALSE(Shown(z)) << z;
  ASSERT_FALSE(GlobalConstant::isShootControlOn);

  Click(ZoneCenter(tl::kToShoot));
  EXPECT_TRUE(GlobalConstant::isShootControlOn);
  for (int z : {tl::kFire, tl::kSwitchGun, tl::kToFight}) EXPECT_TRUE(Shown(z)) << z;
  for (int z : {tl::kToShoot, tl::kPunch, tl::kKick}) EXPECT_FALSE(Shown(z)) << z;

  // Same spot: the fight switch sits where the shoot switch was.
  Click(ZoneCenter(tl::kToFight));
  EXPECT_FALSE(GlobalConstant::isShootControlOn);
  EXPECT_TRUE(Shown(tl::kPunch));
  EXPECT_FALSE(Shown(tl::kFire));
}

// Holding the move stick pushed up walks the hero; letting go stops him.
TEST_F(TouchLayoutTest, DraggingTheMoveStickWalksTheHero) {
  Build(kits::ControlMode::touch);
  StepSeconds(0.5f);  // settle on the ground
  const vec2 c = touch->stick(tl::kMoveStick)->rect.center();
  const engine::vec3 start = hero->transform().position();
  Press(c);
  for (int i = 1; i <= 5; ++i) testing_support::MouseTo(engine(), c + vec2(0, -25.f * float(i)));
  EXPECT_GT(kits::TouchInput::GetAxis("Vertical"), 0.9f);
  StepSeconds(1.f);
  const engine::vec3 walked = hero->transform().position();
  const float d = glm::length(vec2(walked.x - start.x, walked.z - start.z));
  EXPECT_GT(d, 1.f);
  Release();
  StepSeconds(0.5f);
  const engine::vec3 stopped = hero->transform().position();
  StepSeconds(0.5f);
  const engine::vec3 later = hero->transform().position();
  EXPECT_LT(glm::length(vec2(later.x - stopped.x, later.z - stopped.z)), 0.1f);
}

// With the keyboard scheme the controls are neither drawn nor reachable: a
// click where "Shoot" would be arms nothing, and no axis moves. (The game
// still flips zone flags in this scheme - the weapons show zone 2 for an
// owned gun - so the switched-off controller is what keeps them undrawn.)
TEST_F(TouchLayoutTest, KeyboardSchemeHidesTheControlsAndLetsClicksPass) {
  Build(kits::ControlMode::simple);
  EXPECT_FALSE(touch->isActiveAndEnabled());
  const auto& listed = kits::TouchInput::Controllers();
  EXPECT_EQ(std::find(listed.begin(), listed.end(), touch), listed.end());
  for (const auto& st : touch->sticks) EXPECT_FALSE(st.visible()) << st.label;
  EXPECT_FALSE(touch->zone(tl::kFire)->visible());

  Click(ZoneCenter(tl::kToShoot));
  EXPECT_FALSE(GlobalConstant::isShootControlOn);
  EXPECT_FALSE(touch->zone(tl::kToShoot)->held());
  Press(touch->stick(tl::kMoveStick)->rect.center());
  testing_support::MouseTo(engine(), touch->stick(tl::kMoveStick)->rect.center() + vec2(0, -100));
  EXPECT_FALSE(touch->stick(tl::kMoveStick)->held());
  EXPECT_EQ(touch->stick(tl::kMoveStick)->axes().y, 0.f);
}

}  // namespace
