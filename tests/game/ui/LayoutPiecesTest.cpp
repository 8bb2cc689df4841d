// The interface's small layout pieces: the full-screen sprite's scale and
// the snapping scroll list.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScrollController.h"
#include "game/ui/SpriteResize.h"
#include "tests/support/SceneFixture.h"

namespace {

// Checks two layout pieces: the scale that makes a sprite fill an orthographic view, and a list
// that settles on fixed heights. The scale is a plain calculation and needs no scene. The list
// tests load a scene, move the content by hand and step frames, with mouse button 0 standing in
// for the finger.
TEST(SpriteResizeTest, FillsTheOrthographicViewOfAnyScreen) {
  struct Case {
    engine::vec2 sprite;
    float size, width, height;
    engine::vec2 scale;
  };
  // The size is half the view's height. In the first case the view is 10 high and 10 * 1280 / 720
  // = 17.78 wide; a sprite 2 wide needs 8.89, plus 0.02 of overlap, and one 1 high needs 10.
  const Case cases[] = {
      {{2, 1}, 5, 1280, 720, {(10.f * 1280 / 720) / 2 + 0.02f, 10.f}},
      {{1, 1}, 1, 720, 1280, {2.f * 720 / 1280 + 0.02f, 2.f}},
      {{0, 1}, 5, 1280, 720, {1, 1}},  // no picture: left as it is
  };
  for (const Case& c : cases) {
    const engine::vec2 s = SpriteResize::FillScale(c.sprite, c.size, c.width, c.height);
    EXPECT_NEAR(s.x, c.scale.x, 1e-4f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
  }
}

class ScrollControllerTest : public testing_support::SceneFixture {};

TEST_F(ScrollControllerTest, SnapsOncePerTouchToTheHighestHeightReached) {
  // Dragged on by 60 afterwards: a list that snapped stays where the finger
  // leaves it until the next touch; one below every height keeps looking.
  struct Case {
    float at, snapped, afterDrag;
  };
  // From 130 the highest height reached is 100; the drag to 190 then stays. From -20 none is
  // reached, so the list keeps looking and the drag to 40 snaps to 0. Starting exactly on 0 counts
  // as reached, so 60 stays.
  for (const Case& c : {Case{130, 100, 190}, Case{250, 200, 310}, Case{-20, -20, 0}, Case{0, 0, 60}}) {
    SCOPED_TRACE(c.at);
    engine::ui::RectTransform* content = nullptr;
    ScrollController* list = nullptr;
    LoadScene([&](engine::Scene& s) {
      auto& o = s.CreateObject("List");
      content = &o.AddComponent<engine::ui::RectTransform>();
      list = &o.AddComponent<ScrollController>();
      list->scrollContant = *content;
      list->itemScroll_Posy = {0, 100, 200};
    });
    // The x of 7 is there to show that snapping changes only y.
    content->anchoredPosition = {7, c.at};
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.snapped);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 7);
    content->anchoredPosition.y = c.at + 60;
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.afterDrag);
  }
}

TEST_F(ScrollControllerTest, WaitsUntilTheFingerLeavesTheList) {
  engine::ui::RectTransform* content = nullptr;
  LoadScene([&](engine::Scene& s) {
    auto& o = s.CreateObject("List");
    content = &o.AddComponent<engine::ui::RectTransform>();
    auto& list = o.AddComponent<ScrollController>();
    list.scrollContant = *content;
    list.itemScroll_Posy = {0, 100, 200};
  });
  content->anchoredPosition.y = 150;
  Step();  // settles once
  // The list has used up its snap by settling at 100; this new touch is what allows another. While
  // the button is down 260 stays put, and the first frame after release takes it to 200.
  engine::Input::FeedMouseButton(0, true);
  Step();
  content->anchoredPosition.y = 260;  // dragged on
  Step(3);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 260) << "held: the finger has it";
  engine::Input::FeedMouseButton(0, false);
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
}

}  // namespace
