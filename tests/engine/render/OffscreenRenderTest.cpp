// Draws small scenes through the offscreen EGL path and checks pixels: the
// same renderer the window uses, so a fault here is a fault on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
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
  // The projection the renderer drew with agrees with the game's own query
  // (markers and health bars use it), y counted from the bottom.
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  vec3 centre = cam->WorldToScreenPoint(vec3(0), kSize);
  EXPECT_NEAR(centre.x, kSize.x / 2.f, 0.5f);
  EXPECT_NEAR(centre.y, kSize.y / 2.f, 0.5f);
  EXPECT_NEAR(centre.z, 4.f, 1e-3f);
  vec3 right = cam->WorldToScreenPoint(vec3(0.4f, 0.3f, 0), kSize);
  EXPECT_GT(right.x, centre.x) << "world +x is screen right for a camera looking down +z";
  EXPECT_GT(right.y, centre.y);
  ExpectColor(Pixel(int(right.x), kSize.y - 1 - int(right.y)), vec4(1, 0, 0, 1), "a point on the box's face");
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

// A camera leaves out the layers its mask drops, and only for itself: the
// map's stand-in layer is seen from above and not from the street.
TEST_F(OffscreenRenderTest, CullingMaskHidesALayerFromOneCameraOnly) {
  Camera* minimap = nullptr;
  LoadScene([&](Scene& s) {
    BuildBoxScene(s, vec3(0, 0, -4), false);
    auto& o = s.CreateObject("Minimap");
    o.transform().SetPosition(vec3(0, 0, -4));
    minimap = &o.AddComponent<Camera>();
    minimap->clear = ClearMode::SolidColor;
    minimap->backgroundColor = vec4(0, 1, 0, 1);
    minimap->viewport = vec4(0, 0, 0.5f, 1);  // the left half, over the main view
    minimap->depth = 1;
  });
  box_->object().SetLayer(31);
  Camera* street = scene().Find("Camera")->GetComponent<Camera>();
  street->cullingMask = ~(1u << 31);
  Step();
  ExpectColor(Pixel(kSize.x * 3 / 4 - 20, kSize.y / 2), kBackground, "the street view leaves layer 31 out");
  ExpectColor(Pixel(kSize.x / 4, kSize.y / 2), vec4(1, 0, 0, 1), "the map view draws it");
  minimap->cullingMask = 1u << 0;
  Step();
  ExpectColor(Pixel(kSize.x / 4, kSize.y / 2), vec4(0, 1, 0, 1), "a mask of layer 0 only leaves it out too");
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

TEST_F(OffscreenRenderTest, SecondCameraDrawsItsViewportOverTheMainView) {
  Camera* minimap = nullptr;
  LoadScene([&](Scene& s) {
    BuildBoxScene(s, vec3(0, 0, -4), false);
    auto& o = s.CreateObject("Minimap");
    o.transform().SetPosition(vec3(50, 0, -4));  // looks at empty space
    minimap = &o.AddComponent<Camera>();
    minimap->clear = ClearMode::SolidColor;
    minimap->backgroundColor = vec4(0, 1, 0, 1);
    minimap->viewport = vec4(0.75f, 0.75f, 0.25f, 0.25f);  // top right corner
    minimap->depth = 1;
  });
  Step();
  ExpectColor(Pixel(kSize.x - 2, 2), vec4(0, 1, 0, 1), "inside the minimap (top right)");
  ExpectColor(Pixel(2, 2), kBackground, "top left, main view");
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2), vec4(1, 0, 0, 1), "centre, main view");
  EXPECT_EQ(Camera::main(), scene().Find("Camera")->GetComponent<Camera>()) << "the tagged camera is the main one";
  // With a lower depth the minimap draws first and the main view covers it.
  minimap->depth = -1;
  Step();
  ExpectColor(Pixel(kSize.x - 2, 2), kBackground, "minimap under the main view");
}

TEST_F(OffscreenRenderTest, MainCameraFallsBackToTheFirstEnabledCamera) {
  LoadScene([&](Scene& s) { BuildBoxScene(s, vec3(0, 0, -4), false); });
  Camera* tagged = scene().Find("Camera")->GetComponent<Camera>();
  auto& other = scene().CreateObject("Other").AddComponent<Camera>();
  Step();
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), &other);
  other.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// A lit box on a lit floor, seen from above: with shadows the floor beside
// the box on the far side from the sun is darker than open floor.
TEST_F(OffscreenRenderTest, ShadowsDarkenTheFloorOnMediumAndHighOnly) {
  auto floorBrightness = [&](int level) {
    Quality::SetLevel(level);
    LoadScene([&](Scene& s) {
      s.System<RenderWorld>().environment.fog = FogMode::Off;
      auto& cam = s.CreateObject("Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition(vec3(0, 20, 0));
      cam.transform().LookAt(vec3(0), vec3(0, 0, 1));
      auto& c = cam.AddComponent<Camera>();
      c.orthographic = true, c.orthographicSize = 4;
      auto& sun = s.CreateObject("Sun");
      sun.transform().SetEulerAngles(vec3(45, 90, 0));  // light travels toward +x, falling at 45 degrees
      sun.AddComponent<Light>().shadowStrength = 0.8f;
      Material grey;
      grey.color = vec4(0.8f, 0.8f, 0.8f, 1);
      s.CreateObject("Floor").AddComponent<MeshRenderer>(Mesh::Plane(vec2(40)), grey);
      auto& box = s.CreateObject("Box");
      box.transform().SetPosition(vec3(0, 1, 0));
      box.AddComponent<MeshRenderer>(Mesh::Box(vec3(1, 2, 1)), grey);
    });
    Step();
    // 8 m over 64 px: 8 px per metre. +x on screen is world +x; the shadow
    // falls 1.5 m toward +x from the box's edge.
    float shadowed = Pixel(kSize.x / 2 + 10, kSize.y / 2).r;
    float open = Pixel(kSize.x / 2 - 20, kSize.y / 2).r;
    return std::pair{shadowed, open};
  };
  auto [shadowHigh, openHigh] = floorBrightness(2);
  EXPECT_LT(shadowHigh, openHigh - 0.15f) << "quality 2 casts the box's shadow";
  auto [shadowMid, openMid] = floorBrightness(1);
  EXPECT_LT(shadowMid, openMid - 0.15f) << "quality 1 casts the box's shadow";
  auto [shadowLow, openLow] = floorBrightness(0);
  EXPECT_NEAR(shadowLow, openLow, 0.02f) << "quality 0 has no shadows";
}

TEST_F(OffscreenRenderTest, ThousandsOfBoxesShareOneInstancedDraw) {
  LoadScene([&](Scene& s) {
    BuildBoxScene(s, vec3(0, 60, -60), false);
    auto box = Mesh::Box(vec3(0.8f));
    Material m;
    m.color = vec4(0.5f, 0.5f, 0.5f, 1);
    for (int x = 0; x < 50; ++x)
      for (int z = 0; z < 40; ++z) {
        auto& o = s.CreateObject("Block");
        o.transform().SetPosition(vec3(x - 25.f, 0.4f, z - 20.f));
        o.AddComponent<MeshRenderer>(box, m);
      }
  });
  Step();
  const RenderStats& st = renderer_->stats();
  EXPECT_GT(st.instances, 1500);
  // One draw per mesh-and-texture batch per pass (shadow and camera), plus
  // the red box's own batch; never one per box.
  EXPECT_LE(st.drawCalls, 6);
}

TEST_F(OffscreenRenderTest, LinesAndParticlesDrawOverTheBackground) {
  LoadScene([&](Scene& s) {
    BuildBoxScene(s, vec3(0, 0, -4), false);
    box_->SetEnabled(false);
    auto& rope = s.CreateObject("Rope").AddComponent<LineRenderer>();
    rope.start = vec3(-3, 0.5f, 0), rope.end = vec3(3, 0.5f, 0);
    rope.width = 0.3f;
    rope.color = vec4(1, 1, 0, 1);
    auto& fx = s.CreateObject("Flash");
    fx.transform().SetPosition(vec3(0, -0.6f, 0));
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.settings.burst = 20, ps.settings.speedMin = ps.settings.speedMax = 0;
    ps.settings.sizeStart = ps.settings.sizeEnd = 0.6f;
    ps.settings.lifetimeMin = ps.settings.lifetimeMax = 5;
    ps.settings.colorStart = ps.settings.colorEnd = vec4(1, 1, 1, 1);
  });
  Step();
  // 0.5 m above centre at 4 m with a 60 degree view: about 7 px above the middle row.
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2 - 7), vec4(1, 1, 0, 1), "the line");
  ExpectColor(Pixel(kSize.x / 2, kSize.y / 2 + 8), vec4(1, 1, 1, 1), "the particle burst");
  ExpectColor(Pixel(2, 2), kBackground, "corner");
}

TEST_F(OffscreenRenderTest, FogTurnsFarBoxesTowardTheFogColour) {
  auto centre = [&](float distance, FogMode mode, bool cameraSeesFog = true) {
    LoadScene([&](Scene& s) {
      BuildBoxScene(s, vec3(0, 0, -distance), false);
      s.FindObjectOfType<Camera>()->fog = cameraSeesFog;
      auto& env = s.System<RenderWorld>().environment;
      env.fog = mode, env.fogColor = vec4(1, 1, 1, 1), env.fogStart = 0, env.fogEnd = 100, env.fogDensity = 0.05f;
      box_->transform().SetLocalScale(vec3(distance * 0.2f));  // the same size on screen at every distance
    });
    Step();
    return Pixel(kSize.x / 2, kSize.y / 2);
  };
  vec4 nearLinear = centre(5, FogMode::Linear), farLinear = centre(80, FogMode::Linear);
  EXPECT_GT(farLinear.g, nearLinear.g + 0.5f) << "linear fog at 80 of 100 m is mostly fog";
  EXPECT_LT(nearLinear.g, 0.15f);
  vec4 farExp = centre(60, FogMode::Exponential);
  EXPECT_NEAR(farExp.g, 1 - std::exp(-0.05f * 57.f), 0.08f) << "exponential fog at the box's front face";
  ExpectColor(centre(80, FogMode::Off), vec4(1, 0, 0, 1), "no fog");
  ExpectColor(centre(80, FogMode::Linear, false), vec4(1, 0, 0, 1), "a camera that sees no fog (the maps)");
}

TEST_F(OffscreenRenderTest, F12SavesAScreenshotUnderTheDataFolder) {
  auto dir = std::filesystem::temp_directory_path() / ("citybound-shots-" + std::to_string(::getpid()));
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  LoadScene([&](Scene& s) { BuildBoxScene(s, vec3(0, 0, -4), false); });
  Input::FeedKey("F12", true);
  Step();
  Input::FeedKey("F12", false);
  std::string path = renderer_->lastScreenshot();
  EXPECT_TRUE(renderer_->lastScreenshotOk());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), dir / "citybound" / "screenshots");
  // The PNG's header holds the frame's size, big-endian, at bytes 16-23.
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), 24);
  ASSERT_TRUE(in) << path;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
  EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], kSize.x);
  EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], kSize.y);
  std::filesystem::remove_all(dir);
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
