// A scroll list moves its content by drag and wheel within its ends, and
// only what shows through its viewport takes clicks.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiService.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::vec2;
using namespace engine::ui;

class ScrollListTest : public testing_support::UiFixture {
 protected:
  ScrollRect* list = nullptr;
  std::vector<std::string> clicked;

  // A 400x300 viewport centred on screen (x 440..840, y 210..510) over a
  // 1000-unit-tall content column anchored to its top.
  void SetUp() override {
    UiFixture::SetUp();
    LoadScene([&](Scene& s) {
      auto& canvas = MakeCanvas(s);
      auto& view = MakeElement(s, "List", canvas, {0.5f, 0.5f}, {0, 0}, {400, 300});
      view.AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 1};
      list = &view.AddComponent<ScrollRect>();
      auto& content = MakeElement(s, "Content", view, {0.5f, 1}, {0, 0}, {0, 1000});
      auto* crt = content.GetComponent<RectTransform>();
      crt->anchorMin = {0, 1};
      crt->anchorMax = {1, 1};
      crt->pivot = {0.5f, 1};
      list->content = crt;
      for (int row = 1; row <= 5; ++row) {
        std::string name = "Row" + std::to_string(row);
        auto& item =
            MakeElement(s, name.c_str(), content, {0.5f, 1}, {0, -100.f - 110.f * (row - 1)}, {300, 80});
        item.AddComponent<Image>();
        item.AddComponent<Button>().onClickName = [this](const std::string& n) { clicked.push_back(n); };
      }
    });
    Step();
  }
};

TEST_F(ScrollListTest, DragScrollsTheContentAndStopsAtBothEnds) {
  DragMouse({500, 480}, {500, 380});
  EXPECT_NEAR(list->contentPosition().y, 100.f, 1e-3f);
  DragMouse({500, 480}, {500, -2000});
  EXPECT_NEAR(list->contentPosition().y, 700.f, 1e-3f);  // 1000 tall content in a 300 tall view
  DragMouse({500, 250}, {500, 2000});
  EXPECT_NEAR(list->contentPosition().y, 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(list->contentPosition().x, 0.f) << "a vertical list never moves sideways";
}

TEST_F(ScrollListTest, WheelScrollsTheListUnderThePointer) {
  testing_support::MouseTo(engine(), {500, 300});
  UiService::FeedScrollWheel({0, -2});
  Step();
  EXPECT_NEAR(list->contentPosition().y, 2 * list->scrollSensitivity, 1e-3f);
  // Away from the list the wheel scrolls nothing.
  testing_support::MouseTo(engine(), {100, 100});
  UiService::FeedScrollWheel({0, -2});
  Step();
  EXPECT_NEAR(list->contentPosition().y, 2 * list->scrollSensitivity, 1e-3f);
}

TEST_F(ScrollListTest, OnlyRowsShowingThroughTheViewportTakeClicks) {
  // Row4 sits at screen y 640, on screen but outside the viewport.
  ClickButton("Row4");
  EXPECT_TRUE(clicked.empty());
  list->SetContentPosition({0, 300});
  Step();
  ClickButton("Row4");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Row4"}));
}

TEST_F(ScrollListTest, DraggingFromARowScrollsInsteadOfClicking) {
  DragMouse({640, 310}, {640, 250});  // starts on Row1
  EXPECT_TRUE(clicked.empty());
  EXPECT_NEAR(list->contentPosition().y, 60.f, 1e-3f);
  ClickButton("Row1");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Row1"}));
}

}  // namespace
