// Draws small scenes through the offscreen EGL path and checks pixels: the
// same renderer the window uses, so a fault here is a fault on screen.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/RendererService.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace engine;
using namespace engine::render;

constexpr glm::ivec2 kSize{96, 64};
const vec4 kBackground{0.1f, 0.2f, 0.9f, 1};

class OffscreenRenderTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Quality::SetLevel(2);
    std::string why;
    auto svc = RendererService::CreateOffscreen(kSize, &why);
    if (!svc) GTEST_SKIP() << "no offscreen GL here: " << why;
    renderer_ = &engine().AddService(std::move(svc));
  }

  // A camera at `pos` looking at the origin with a plain background, a sun,
  // and a red unit box at the origin.
  void BuildBoxScene(Scene& s, vec3 camPos, bool ortho) {
    s.System<RenderWorld>().environment.fog = FogMode::Off;
    auto& cam = s.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(camPos);
    cam.transform().LookAt(vec3(0), std::abs(camPos.y) > 0.9f * glm::length(camPos) ? vec3(0, 0, 1) : vec3(0, 1, 0));
    auto& c = cam.AddComponent<Camera>();
    c.clear = ClearMode::SolidColor;
    c.backgroundColor = kBackground;
    c.orthographic = ortho;
    c.orthographicSize = 3;
    auto& sun = s.CreateObject("Sun");
    sun.transform().SetEulerAngles(vec3(50, 30, 0));
    sun.AddComponent<Light>();
    auto& box = s.CreateObject("Box");
    Material red;
    red.color = vec4(1, 0, 0, 1);
    red.unlit = true;  // the pixel test checks colour, not shading
    box_ = &box.AddComponent<MeshRenderer>(Mesh::Box(vec3(1)), red);
  }

  vec4 Pixel(int x, int y) {  // x, y from the top left
    auto px = renderer_->ReadPixels();
    const uint8_t* p = &px[(size_t(y) * kSize.x + x) * 4];
    return vec4(p[0], p[1], p[2], p[3]) / 255.f;
  }
  static void ExpectColor(vec4 got, vec4 want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << where;
    EXPECT_NEAR(got.g, want.g, 0.02f) << where;
    EXPECT_NEAR(got.b, want.b, 0.02f) << where;
  }

  RendererService* renderer_ = nullptr;
  MeshRenderer* box_ = nullptr;
};

TEST_F(OffscreenRenderTest, BoxInFrontOfThePerspectiveCameraFillsTheCentreOnly) {
  LoadScene([&](Scene& s) { BuildBoxScene(s, vec3(0, 0, -4), false); });
  Step();
  ASSERT_TRUE(RenderContext::hasContext());
  EXPECT_EQ(RenderContext::framebufferSize(), kSize);
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2), vec4(1, 0, 0, 1), "centre");
  ExpectColor(Pixel(0, 0), kBackground, "top left corner");
  ExpectColor(Pixel(kSize.x - 1, kSize.y - 1), kBackground, "bottom right corner");
  EXPECT_EQ(renderer_->stats().instances, 1);
}

TEST_F(OffscreenRenderTest, DisabledRendererDrawsNothingAndComesBack) {
  LoadScene([&](Scene& s) { BuildBoxScene(s, vec3(0, 0, -4), false); });
  box_->SetEnabled(false);
  Step();
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2), kBackground, "centre with the renderer off");
  EXPECT_EQ(renderer_->stats().instances, 0);
  box_->SetEnabled(true);
  Step();
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2), vec4(1, 0, 0, 1), "centre with the renderer back on");
}

TEST_F(OffscreenRenderTest, OrthographicCameraSeesTheBoxFromAbove) {
  LoadScene([&](Scene& s) { BuildBoxScene(s, vec3(0, 20, 0), true); });
  Step();
  // Orthographic size 3 is 6 m of height over 64 px: the 1 m box covers
  // about 10 px around the centre and nothing near the edges.
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2), vec4(1, 0, 0, 1), "centre");
  ExpectColor(Pixel(kSize.x / 2 + 4, kSize.y / 2 + 4), vec4(1, 0, 0, 1), "inside the box's top face");
  ExpectColor(Pixel(kSize.x / 2 + 12, kSize.y / 2), kBackground, "beyond the box");
  ExpectColor(Pixel(2, 2), kBackground, "corner");
}

}  // namespace
