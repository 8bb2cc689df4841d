// A slider follows the pointer from its handle and never leaves its range.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::vec2;
using namespace engine::ui;

class SliderDragTest : public testing_support::UiFixture {
 protected:
  Slider* slider = nullptr;
  std::vector<float> changes;

  // A 400x20 track centred on a 1280x720 screen: x 440..840, value 10..20.
  void Build(SliderDirection direction = SliderDirection::LeftToRight, bool whole = false) {
    LoadScene([&](Scene& s) {
      auto& canvas = MakeCanvas(s);
      vec2 size = direction == SliderDirection::BottomToTop ? vec2{20, 400} : vec2{400, 20};
      auto& o = MakeElement(s, "VolumeSlider", canvas, {0.5f, 0.5f}, {0, 0}, size);
      slider = &o.AddComponent<Slider>();
      slider->minValue = 10;
      slider->maxValue = 20;
      slider->direction = direction;
      slider->wholeNumbers = whole;
      slider->SetValueWithoutNotify(12);
      slider->onValueChanged = [this](float v) { changes.push_back(v); };
    });
    Step();
  }
  vec2 Handle() const { return slider->HandleCenter(slider->screenRect()); }
};

TEST_F(SliderDragTest, DraggingTheHandleMovesTheValueWithThePointer) {
  Build();
  const vec2 start = Handle();
  EXPECT_FLOAT_EQ(start.x, 440.f + 400.f * 0.2f);
  // Grabbed a few pixels off the handle's centre: the handle keeps that
  // offset instead of jumping under the pointer.
  DragMouse(start + vec2{5, 3}, start + vec2{5 + 100, 3});
  EXPECT_NEAR(slider->value(), 14.5f, 1e-4f);
  EXPECT_NEAR(Handle().x, start.x + 100, 1e-3f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back(), 14.5f, 1e-4f);
}

TEST_F(SliderDragTest, ValueIsClampedAtBothEnds) {
  Build();
  DragMouse(Handle(), Handle() + vec2{2000, 0});
  EXPECT_FLOAT_EQ(slider->value(), 20.f);
  DragMouse(Handle(), Handle() - vec2{2000, 0});
  EXPECT_FLOAT_EQ(slider->value(), 10.f);
  slider->SetValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 20.f);
}

TEST_F(SliderDragTest, WholeNumbersAndVerticalSliders) {
  Build(SliderDirection::BottomToTop, true);
  // Up the screen raises the value: 130 px of a 400 px track is 3.25 -> 3.
  DragMouse(Handle(), Handle() - vec2{0, 130});
  EXPECT_FLOAT_EQ(slider->value(), 15.f);
}

TEST_F(SliderDragTest, PressingTheTrackJumpsAndADisabledSliderIgnoresThePointer) {
  Build();
  DragMouse({840 - 100, 360}, {840 - 100, 360}, 1);
  EXPECT_NEAR(slider->value(), 17.5f, 1e-4f);
  slider->interactable = false;
  DragMouse(Handle(), Handle() - vec2{300, 0});
  EXPECT_NEAR(slider->value(), 17.5f, 1e-4f);
}

}  // namespace
