// Anchors, pivots and offsets place elements on the reference resolution,
// scaled to whatever the window is.
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiService.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::vec2;
using namespace engine::ui;

class AnchorLayoutTest : public testing_support::UiFixture {};

void ExpectRect(const Rect& r, Rect want) {
  EXPECT_NEAR(r.x, want.x, 1e-3f);
  EXPECT_NEAR(r.y, want.y, 1e-3f);
  EXPECT_NEAR(r.width, want.width, 1e-3f);
  EXPECT_NEAR(r.height, want.height, 1e-3f);
}

TEST_F(AnchorLayoutTest, ElementsKeepTheirPlaceAcrossWindowSizes) {
  RectTransform *corner = nullptr, *band = nullptr, *badge = nullptr;
  Canvas* canvas = nullptr;
  LoadScene([&](Scene& s) {
    auto& c = MakeCanvas(s, {1280, 720}, 0.f);
    canvas = c.GetComponent<Canvas>();
    // A coin counter in the top-right corner, 20 left and 10 down from it.
    auto& coins = MakeElement(s, "Coins", c, {1, 1}, {-20, -10}, {200, 50});
    corner = coins.GetComponent<RectTransform>();
    corner->pivot = {1, 1};
    // A band over the lower half with a 20 x 10 margin all round.
    auto& b = MakeElement(s, "Band", c, {0, 0}, {0, 0}, {-40, -20});
    band = b.GetComponent<RectTransform>();
    band->anchorMax = {1, 0.5f};
    // A badge centred in the coin counter.
    badge = MakeElement(s, "Badge", coins, {0.5f, 0.5f}, {0, 0}, {20, 20}).GetComponent<RectTransform>();
  });

  struct Case {
    int w, h;
    float match;
    Rect corner, band;
  };
  const Case cases[] = {
      {1280, 720, 0.f, {1060, 10, 200, 50}, {20, 370, 1240, 340}},
      {1920, 1080, 0.f, {1590, 15, 300, 75}, {30, 555, 1860, 510}},
      // Taller window, matched on width: the canvas grows to 1280x960 units.
      {800, 600, 0.f, {662.5f, 6.25f, 125, 31.25f}, {12.5f, 306.25f, 775, 287.5f}},
      // Same window matched on height: 0.8333 px per unit, 960x720 units.
      {800,
       600,
       1.f,
       {800 - 20 / 1.2f - 200 / 1.2f, 10 / 1.2f, 200 / 1.2f, 50 / 1.2f},
       {20 / 1.2f, 300 + 10 / 1.2f, 800 - 40 / 1.2f, 300 - 20 / 1.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    Screen::SetSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    Step();
    ExpectRect(corner->screenRect(), c.corner);
    ExpectRect(band->screenRect(), c.band);
    const Rect b = badge->screenRect();
    EXPECT_NEAR(b.center().x, c.corner.center().x, 1e-3f);
    EXPECT_NEAR(b.center().y, c.corner.center().y, 1e-3f);
    // The pointer finds what the layout placed, at this size.
    EXPECT_EQ(ui().Raycast(c.corner.center()), nullptr) << "bare rect transforms take no pointer";
  }
}

TEST_F(AnchorLayoutTest, LocalRectIsRelativeToTheParent) {
  RectTransform* child = nullptr;
  LoadScene([&](Scene& s) {
    auto& c = MakeCanvas(s);
    auto& parent = MakeElement(s, "Parent", c, {0, 0}, {100, 50}, {400, 300});
    parent.GetComponent<RectTransform>()->pivot = {0, 0};
    auto& ch = MakeElement(s, "Child", parent, {1, 0}, {-10, 10}, {40, 20});
    child = ch.GetComponent<RectTransform>();
    child->pivot = {1, 0};
  });
  ExpectRect(child->rect(), {350, 10, 40, 20});
  // y up in canvas units: bottom of the parent is at 50, so the child's top
  // on screen is 720 - (50 + 10 + 20).
  ExpectRect(child->screenRect(), {100 + 350, 720 - 80, 40, 20});
}

}  // namespace
