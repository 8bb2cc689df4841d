#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "kits/touch/TouchController.h"
#include "kits/touch/TouchInput.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Input;
using engine::vec2;
using kits::TouchController;
using kits::TouchInput;

// A small layout: zone 0 "Jump" at the bottom right, zone 1 "Fire1" next to
// it, zone 2 "Run" hidden; the move stick bottom left.
class TouchControlsTest : public testing_support::SceneFixture {
 protected:
  TouchController* touch = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    TouchInput::Reset();
    TouchInput::SetKeyboardFallback(false);
    LoadScene([this](engine::Scene& s) {
      touch = &s.CreateObject("TouchControls").AddComponent<TouchController>();
      touch->zones.resize(3);
      touch->zones[0].buttonName = "Jump";
      touch->zones[0].rect = {1100, 600, 100, 100};
      touch->zones[1].buttonName = "Fire1";
      touch->zones[1].rect = {980, 600, 100, 100};
      touch->zones[2].buttonName = "Run";
      touch->zones[2].rect = {860, 600, 100, 100};
      touch->zones[2].SetOn(false);
      touch->sticks.resize(1);
      touch->sticks[0].rect = {50, 500, 200, 200};  // centre (150, 600), travel 100
    });
  }
  void TearDown() override {
    TouchInput::Reset();
    SceneFixture::TearDown();
  }
  void Press(vec2 at) {
    Input::FeedMouseMove(at, vec2(0.f));
    Input::FeedMouseButton(0, true);
  }
  void MoveTo(vec2 at) { Input::FeedMouseMove(at, at - Input::mousePosition()); }
  void Release() { Input::FeedMouseButton(0, false); }
};

TEST_F(TouchControlsTest, MouseClickPressesTheZoneUnderIt) {
  Press({1150, 650});
  Step();
  EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
  EXPECT_TRUE(TouchInput::GetButton("Jump"));
  EXPECT_FALSE(TouchInput::GetButton("Fire1"));
  EXPECT_TRUE(touch->zones[0].held());
  Step();
  EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
  EXPECT_TRUE(TouchInput::GetButton("Jump"));
  // Sliding off the button keeps it held: the press captured it.
  MoveTo({700, 300});
  Step();
  EXPECT_TRUE(TouchInput::GetButton("Jump"));
  Release();
  Step();
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  EXPECT_TRUE(TouchInput::GetButtonUp("Jump"));
}

TEST_F(TouchControlsTest, PressOutsideEveryControlOrDraggedOntoOnePressesNothing) {
  Press({600, 300});
  Step();
  MoveTo({1150, 650});
  Step(2);
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  EXPECT_FALSE(touch->zones[0].held());
}

TEST_F(TouchControlsTest, ScriptedClickIsOneFrameOfPress) {
  PlayInput("0.1 click 1000 650\n");
  Step(1, 0.1f);
  EXPECT_TRUE(TouchInput::GetButtonDown("Fire1"));
  Step(1, 0.1f);
  EXPECT_FALSE(TouchInput::GetButton("Fire1"));
  EXPECT_TRUE(TouchInput::GetButtonUp("Fire1"));
}

TEST_F(TouchControlsTest, HiddenZonesLetTheMouseThroughAndSilentZonesReportNothing) {
  Press({900, 650});  // zone 2, hidden
  Step();
  EXPECT_FALSE(TouchInput::GetButton("Run"));
  EXPECT_FALSE(touch->zones[2].held());
  Release();
  Step();

  // Shown but not reporting: it takes the press (the player sees it go
  // down) yet the game hears nothing.
  touch->zones[2].disableGui = false;
  Press({900, 650});
  Step();
  EXPECT_TRUE(touch->zones[2].held());
  EXPECT_FALSE(TouchInput::GetButton("Run"));
  EXPECT_FALSE(TouchInput::GetButtonDown("Run"));
  Release();
  Step();

  touch->SetZoneOn(2, true);
  Press({900, 650});
  Step();
  EXPECT_TRUE(TouchInput::GetButtonDown("Run"));
  // Switched off while held: it lets go at once.
  touch->SetZoneOn(2, false);
  Step();
  EXPECT_FALSE(TouchInput::GetButton("Run"));
  EXPECT_FALSE(touch->zones[2].held());
}

TEST_F(TouchControlsTest, DraggingTheStickGivesItsAxes) {
  Press({150, 600});
  Step();
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.f);
  MoveTo({200, 600});
  Step();
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
  MoveTo({150, 400});  // far above: clamped to the knob's travel, up is positive
  Step();
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 1.f);
  EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), 0.f, 1e-6f);
  EXPECT_EQ(touch->sticks[0].knobOffset(), vec2(0, -100));
  MoveTo({300, 750});  // diagonal, outside the rectangle: still the stick's
  Step();
  EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(TouchInput::GetAxis("Vertical"), -std::sqrt(0.5f), 1e-5f);
  Release();
  Step();
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.f);
  EXPECT_EQ(touch->sticks[0].knobOffset(), vec2(0.f));
}

TEST_F(TouchControlsTest, StickWithItsAxesOffReportsNothingAndHiddenTakesNoDrag) {
  touch->sticks[0].enableGetAxis = false;
  Press({150, 600});
  MoveTo({250, 600});  // a press and a drag between the same two frames
  Step();
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.f);
  EXPECT_FLOAT_EQ(touch->sticks[0].axes().x, 1.f) << "still tracked, for drawing";
  Release();
  Step();
  touch->SetStickOn(0, false);
  Press({150, 600});
  Step();
  MoveTo({250, 600});
  Step();
  EXPECT_FALSE(touch->sticks[0].held());
  EXPECT_FLOAT_EQ(touch->sticks[0].axes().x, 0.f);
}

TEST_F(TouchControlsTest, KeyboardFallbackReadsTheRealKeys) {
  Input::FeedKey("Space", true);
  Input::FeedKey("D", true);
  Step(30);
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.f);
  TouchInput::SetKeyboardFallback(true);
  EXPECT_TRUE(TouchInput::GetButton("Jump"));
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 1.f);
}

// The mouse is the finger: its button and motion reach the controls, never
// the fallback ("Fire1" is bound to Mouse 0 as well as Left Ctrl).
TEST_F(TouchControlsTest, KeyboardFallbackLeavesTheMouseToTheControls) {
  TouchInput::SetKeyboardFallback(true);
  Input::FeedMouseMove({640, 100}, {40, 30});
  Input::FeedMouseButton(0, true);
  Step();
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FALSE(TouchInput::GetButton("Fire1"));
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 0.f);
  Input::FeedMouseButton(0, false);
  Input::FeedKey("V", true);
  Step();
  EXPECT_TRUE(TouchInput::GetButton("Fire1"));
  EXPECT_TRUE(TouchInput::GetButtonDown("Fire1"));
  Input::FeedKey("V", false);
}

TEST_F(TouchControlsTest, ZonesAreAddressedByNumberAndABadNumberIsSoft) {
  EXPECT_EQ(touch->zone(1), &touch->zones[1]);
  EXPECT_EQ(touch->zone(7), nullptr);
  EXPECT_EQ(touch->stick(1), nullptr);
  touch->SetZoneOn(7, true);  // logs, carries on
  EXPECT_TRUE(engine::Log::Contains("no zone 7"));
}

TEST_F(TouchControlsTest, ADisabledControllerLetsGoAndIsNotListed) {
  Press({1150, 650});
  Step();
  ASSERT_TRUE(TouchInput::GetButton("Jump"));
  ASSERT_EQ(TouchInput::Controllers().size(), 1u);
  touch->SetEnabled(false);
  Step();
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  EXPECT_TRUE(TouchInput::Controllers().empty());
}

}  // namespace

namespace {

// Counts the presses a physics step sees, the way the player control reads
// its touch buttons.
struct StepReader : engine::Component {
  int presses = 0;
  void FixedUpdate() override { presses += TouchInput::GetButtonDown("Jump"); }
};

TEST_F(TouchControlsTest, APhysicsStepSeesEachTapOnceEvenOnFramesWithoutAStep) {
  auto& reader = scene().CreateObject("reader").AddComponent<StepReader>();
  Step(1, 0.02f);  // the reader starts; exactly one step, nothing left over
  Press({1150, 650});
  Step(1, 0.005f);  // a frame too short for a physics step
  EXPECT_TRUE(TouchInput::GetButtonDown("Jump")) << "the frame itself reads its press";
  EXPECT_EQ(reader.presses, 0);
  Step(1, 0.1f);  // five steps: the first one takes the tap
  EXPECT_EQ(reader.presses, 1);
  Release();
  Step(2, 0.02f);
  EXPECT_EQ(reader.presses, 1);
}

}  // namespace
