// The front end's pixel path: the renderer draws the world offscreen, the
// interface draws its canvas over it in the same framebuffer, and the
// read-back sees both - the way a headless --screenshot does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/RendererService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace engine;
using namespace engine::render;

// Serves as both framebuffer size and canvas reference resolution, so one canvas unit is one pixel
// and the label's numbers below can be compared with pixels directly.
constexpr glm::ivec2 kSize{320, 180};
// The label's rectangle in screen pixels (top-left origin).
constexpr int kX = 40, kY = 30, kW = 200, kH = 40;

class UiOverWorldTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ui_ = &engine().AddService(std::make_unique<ui::UiService>());
    std::string why;
    auto svc = RendererService::CreateOffscreen(kSize, &why);
    // Skipping leaves renderer_ null, which is harmless because gtest does not run the test body
    // after a skip in SetUp.
    if (!svc) GTEST_SKIP() << "no offscreen GL here: " << why;
    renderer_ = &engine().AddService(std::move(svc));
  }
  void TearDown() override {
    SceneFixture::TearDown();
    ui::Screen::Reset();
  }

  // Nothing but the label is added to be seen, over a solid blue clear without fog, so a pixel of
  // another colour counts as interface drawing.
  void Build(Scene& s) {
    s.System<RenderWorld>().environment.fog = FogMode::Off;
    auto& cam = s.CreateObject("Camera");
    cam.SetTag("MainCamera");
    auto& c = cam.AddComponent<Camera>();
    c.clear = ClearMode::SolidColor;
    c.backgroundColor = vec4(0, 0, 1, 1);
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>().referenceResolution = vec2(kSize);
    auto& label = s.CreateObject("Label", &canvas.transform());
    auto& rt = label.AddComponent<ui::RectTransform>();
    // Anchor and pivot both sit at the top-left corner with y pointing up, hence the negative y
    // offset. The label covers x 40 to 239 and y 30 to 69 on screen.
    rt.SetAnchor({0, 1});
    rt.pivot = {0, 1};
    rt.anchoredPosition = {float(kX), -float(kY)};
    rt.sizeDelta = {float(kW), float(kH)};
    auto& text = label.AddComponent<ui::Text>();
    text.text = "Hello";
    text.fontSize = 32;
    text.color = {1, 1, 1, 1};
  }

  // Pixels that are not the camera's blue, inside and outside the label.
  std::pair<int, int> Painted() {
    std::vector<uint8_t> px = renderer_->ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize.y; ++y)
      for (int x = 0; x < kSize.x; ++x) {
        // Four bytes per pixel, top row first: x 40, y 30 starts at byte (30 * 320 + 40) * 4 =
        // 38560.
        const uint8_t* p = &px[(size_t(y) * kSize.x + x) * 4];
        // The margin forgives small colour differences: (25, 25, 255) still passes as background,
        // (60, 60, 255) counts as painted.
        if (p[0] < 40 && p[1] < 40 && p[2] > 215) continue;
        (x >= kX && x < kX + kW && y >= kY && y < kY + kH ? inside : outside)++;
      }
    return {inside, outside};
  }

  ui::UiService* ui_ = nullptr;
  RendererService* renderer_ = nullptr;
};

TEST_F(UiOverWorldTest, LabelIsDrawnInsideItsRectangleOverTheWorld) {
  LoadScene([&](Scene& s) { Build(s); });
  Step();
  EXPECT_TRUE(ui_->renderingEnabled()) << "the renderer hands its context to the interface";
  auto [inside, outside] = Painted();
  EXPECT_GT(inside, 100) << "the label's glyphs reach the framebuffer";
  EXPECT_EQ(outside, 0) << "nothing is drawn outside the label's rectangle";
}

TEST_F(UiOverWorldTest, FramesTheRendererSkipsGetNoInterfaceDrawing) {
  LoadScene([&](Scene& s) { Build(s); });
  ui::Text* text = scene().Find("Label")->GetComponent<ui::Text>();
  // An empty label gives a known blank frame, so glyphs found later cannot be left over from this
  // one.
  text->text.clear();
  Step();  // a drawn frame of plain blue
  ASSERT_EQ(Painted().first, 0);
  text->text = "Hello";
  // From here a plain Step should leave the blue frame untouched, although the label has its text
  // back.
  renderer_->SetDrawOnlyForScreenshots(true);
  Step();
  EXPECT_EQ(Painted().first, 0) << "the interface drew on a frame the renderer skipped";
  // The process id keeps test runs going on at the same time from sharing one file.
  const auto shot = std::filesystem::temp_directory_path() / ("citybound-ui-over-world-" + std::to_string(::getpid()) + ".png");
  renderer_->RequestScreenshot(shot.string());
  Step();
  // The file can go at once, as the check below reads the framebuffer and not the saved image.
  std::filesystem::remove(shot);
  EXPECT_GT(Painted().first, 100) << "the screenshot frame carries the label";
}

}  // namespace
