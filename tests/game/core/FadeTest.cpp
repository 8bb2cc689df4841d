// The white screen fader and the fade-and-swap on game time: whitening in
// 30 frames, the swap under the white at 2 s, and the fader's own timed
// fade-out at 3 s restarting the 5-second fade from where it stands.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/FadeInFadeOut.h"
#include "game/core/ScreenManager.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class FadeTest : public testing_support::UiFixture {
 protected:
  ui::Image* white = nullptr;
  FadeInFadeOut* fader = nullptr;
  ScreenManager* screens = nullptr;
  SceneObject *interior = nullptr, *street = nullptr, *door = nullptr;

  void Build(float startAlpha) {
    LoadScene([&](Scene& s) {
      auto& canvas = MakeCanvas(s);
      white = &MakeElement(s, "WhiteScreen", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720}).AddComponent<ui::Image>();
      white->color.a = startAlpha;
      fader = &s.CreateObject("Fader").AddComponent<FadeInFadeOut>();
      fader->whiteScreen = white;
      interior = &s.CreateObject("Interior");
      interior->SetActive(false);
      street = &s.CreateObject("Street");
      door = &s.CreateObject("DoorGuide");
      screens = &s.CreateObject("Screens").AddComponent<ScreenManager>();
      screens->fadeInOut = fader;
      screens->ObjectOn = {interior};
      screens->ObjectOf = {street, door};
    });
  }
  float alpha() const { return white->color.a; }
};

TEST_F(FadeTest, SceneStartFadesTheWhiteOutOverFiveSeconds) {
  Build(1.f);
  StepSeconds(2.5f, kDt);
  EXPECT_NEAR(alpha(), 0.5f, 0.02f);
  StepSeconds(2.6f, kDt);
  EXPECT_FLOAT_EQ(alpha(), 0.f);
}

TEST_F(FadeTest, FadeInWhitensInThirtyFramesAndFadesBackAfterThreeSeconds) {
  Build(1.f);
  StepSeconds(6.f, kDt);
  ASSERT_FLOAT_EQ(alpha(), 0.f);
  Step(1, kDt);  // so the frame time the fade reads is this run's
  fader->FadeIn();
  Step(15, kDt);
  EXPECT_NEAR(alpha(), 0.5f, 0.05f) << "half way in 15 frames";
  Step(15, kDt);
  EXPECT_FLOAT_EQ(alpha(), 1.f);
  StepSeconds(2.4f, kDt);  // 2.9 s after FadeIn
  EXPECT_FLOAT_EQ(alpha(), 1.f) << "stays white until the timed fade-out";
  StepSeconds(2.6f, kDt);  // 5.5 s: 2.5 s into the 5-second fade
  EXPECT_NEAR(alpha(), 0.5f, 0.03f);
}

TEST_F(FadeTest, ScreenManagerSwapsUnderTheWhiteAtTwoSecondsThenTheFaderRestartsAtThree) {
  Build(0.f);
  Step(1, kDt);
  screens->FadeIn();
  StepSeconds(1.9f, kDt);
  EXPECT_FLOAT_EQ(alpha(), 1.f);
  EXPECT_FALSE(interior->activeSelf()) << "nothing swapped before 2 s";
  EXPECT_TRUE(street->activeSelf());
  StepSeconds(0.2f, kDt);  // 2.1 s
  EXPECT_TRUE(interior->activeSelf());
  EXPECT_FALSE(street->activeSelf());
  EXPECT_FALSE(door->activeSelf());
  EXPECT_LT(alpha(), 1.f) << "the fade back began with the swap";
  StepSeconds(0.85f, kDt);  // 2.95 s: 0.95 s into the first fade-out
  const float atThree = alpha();
  EXPECT_NEAR(atThree, 1.f - 0.95f / 5.f, 0.02f);
  // 5.5 s: the fader's own FadeOut at 3 s restarted from about 0.81, so
  // half of that is left rather than the 0.3 an unbroken fade would show.
  StepSeconds(2.55f, kDt);
  EXPECT_NEAR(alpha(), atThree * 0.5f, 0.03f);
  StepSeconds(3.f, kDt);
  EXPECT_FLOAT_EQ(alpha(), 0.f);
}

TEST_F(FadeTest, ScreenManagerFadeOutSwapsAtOnce) {
  Build(1.f);
  Step(1, kDt);
  screens->FadeOut();
  EXPECT_TRUE(interior->activeSelf());
  EXPECT_FALSE(street->activeSelf());
  EXPECT_FALSE(door->activeSelf());
}

}  // namespace
