// The touch controls on screen: visible controls reach the interface pass,
// hidden ones leave it empty.
#include "kits/touch/TouchControlsDrawer.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiService.h"
#include "kits/touch/TouchController.h"
#include "kits/touch/TouchInput.h"
#include "tests/support/UiFixture.h"

namespace {

using kits::TouchController;

// Puts two zones and one stick on screen with the drawer running as an engine service, and judges
// what was drawn by the interface's vertex count after a step.
class TouchControlsDrawerTest : public testing_support::UiFixture {
 protected:
  TouchController* touch = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    // TouchInput is static and outlives a single test, so it is cleared here and again in TearDown
    // to keep one test's input out of the next.
    kits::TouchInput::Reset();
    engine().AddService(std::make_unique<kits::TouchControlsDrawer>());
    LoadScene([this](engine::Scene& s) {
      touch = &s.CreateObject("TouchControls").AddComponent<TouchController>();
      touch->zones.resize(2);
      touch->zones[0].label = "Jump";
      touch->zones[0].rect = {1100, 600, 100, 100};
      touch->zones[1].rect = {980, 600, 100, 100};
      touch->sticks.resize(1);
      touch->sticks[0].rect = {50, 500, 200, 200};
    });
  }
  void TearDown() override {
    kits::TouchInput::Reset();
    UiFixture::TearDown();
  }
};

TEST_F(TouchControlsDrawerTest, DrawsVisibleControlsAndNothingWhenHidden) {
  Step();
  // Later counts are compared with this one rather than with a fixed number, so the test does not
  // depend on how many vertices a control takes.
  const int all = ui().guiVertices();
  EXPECT_GT(all, 0);
  touch->SetZoneOn(0, false);
  Step();
  const int fewer = ui().guiVertices();
  EXPECT_GT(fewer, 0);
  EXPECT_LT(fewer, all) << "the hidden zone still drew";
  touch->SetZoneOn(1, false);
  touch->SetStickOn(0, false);
  Step();
  EXPECT_EQ(ui().guiVertices(), 0) << "hidden controls drew something";
  // Zone 0 is switched on again first; otherwise everything would still be hidden and a count of
  // zero would prove nothing about the inactive object.
  touch->SetZoneOn(0, true);
  touch->object().SetActive(false);
  Step();
  EXPECT_EQ(ui().guiVertices(), 0) << "a disabled controller drew its zones";
}

}  // namespace
