// The interface reaches real pixels through ImGui's OpenGL3 back end on an
// offscreen EGL context (Mesa's software renderer), the way the renderer
// will call it: a GL context current, SetRenderingEnabled(true), a frame.
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using namespace engine::ui;

// A surfaceless GL 3.3 core context drawing into a 1280x720 framebuffer.
class OffscreenGl {
 public:
  bool Open() {
    display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) return false;
    if (!eglBindAPI(EGL_OPENGL_API)) return false;
    const EGLint cfgAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                               EGL_NONE};
    EGLConfig cfg;
    EGLint n = 0;
    if (!eglChooseConfig(display_, cfgAttrs, &cfg, 1, &n) || n < 1) return false;
    const EGLint ctxAttrs[] = {EGL_CONTEXT_MAJOR_VERSION,
                               3,
                               EGL_CONTEXT_MINOR_VERSION,
                               3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
    context_ = eglCreateContext(display_, cfg, EGL_NO_CONTEXT, ctxAttrs);
    if (context_ == EGL_NO_CONTEXT) return false;
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return false;
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1280, 720);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glViewport(0, 0, 1280, 720);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~OffscreenGl() {
    if (context_ == EGL_NO_CONTEXT) return;
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &fbo_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  void Clear() {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  GLuint fbo() const { return fbo_; }
  // Screen coordinates, origin top-left, as the interface uses them.
  std::array<int, 3> Pixel(int x, int y) const {
    unsigned char p[4] = {};
    glReadPixels(x, 719 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  // How many pixels of a screen rectangle are not the clear colour.
  int Painted(int x, int y, int w, int h) const {
    std::vector<unsigned char> px(size_t(w) * h * 4);
    glReadPixels(x, 720 - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int n = 0;
    for (size_t i = 0; i < px.size(); i += 4)
      if (!(px[i] == 0 && px[i + 1] == 0 && px[i + 2] == 255)) ++n;
    return n;
  }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  GLuint fbo_ = 0, colour_ = 0;
};

class CrosshairDrawer : public engine::Component {
 public:
  void OnGUI() override {
    Gui::Box({600, 340, 80, 40}, {0, 1, 0, 1});
    Gui::BeginVertical({20, 500, 400, 200});
    Gui::LayoutLabel("Tap to jump", 24, {1, 1, 1, 1});
    Gui::LayoutLabel("Swipe to look", 24, {1, 1, 1, 1});
    Gui::EndVertical();
  }
};

class UiGlDrawTest : public testing_support::UiFixture {
 protected:
  OffscreenGl gl;
  void SetUp() override {
    UiFixture::SetUp();
    if (!gl.Open()) GTEST_SKIP() << "no EGL surfaceless OpenGL 3.3 context on this machine";
    // Stand in for the renderer: a context, its framebuffer, a drawn frame.
    engine::render::RenderContext::Set(true, {1280, 720}, gl.fbo());
    engine::render::RenderContext::SetDrawing(true);
    ui().SetRenderingEnabled(true);
  }
  void TearDown() override {
    // The renderer's duty before its context goes: release our GL objects.
    if (ui().renderingEnabled()) ui().SetRenderingEnabled(false);
    engine::render::RenderContext::Set(false, {0, 0}, 0);
    engine::render::RenderContext::SetDrawing(false);
    UiFixture::TearDown();
  }
};

TEST_F(UiGlDrawTest, CanvasAndImmediatePassReachThePixels) {
  Image* bar = nullptr;
  LoadScene([&](Scene& s) {
    auto& canvas = MakeCanvas(s);
    auto& panel = MakeElement(s, "Panel", canvas, {0, 1}, {0, 0}, {200, 100});
    panel.GetComponent<RectTransform>()->pivot = {0, 1};
    panel.AddComponent<Image>().color = {1, 0, 0, 1};
    // A half-full bar filling from the left: 400 px wide at x 100..500.
    auto& b = MakeElement(s, "Bar", canvas, {0, 0}, {100, 100}, {400, 40});
    b.GetComponent<RectTransform>()->pivot = {0, 0};
    bar = &b.AddComponent<Image>();
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    auto& label = MakeElement(s, "Title", canvas, {0.5f, 1}, {0, -200}, {400, 60});
    auto& text = label.AddComponent<Text>();
    text.text = "CITYBOUND";
    text.fontSize = 40;
    text.color = {1, 1, 1, 1};
    text.alignment = TextAnchor::MiddleCenter;
    s.CreateObject("Overlay").AddComponent<CrosshairDrawer>();
  });
  gl.Clear();
  Step();
  EXPECT_EQ(gl.Pixel(100, 50), (std::array<int, 3>{255, 0, 0})) << "panel image";
  EXPECT_EQ(gl.Pixel(640, 360), (std::array<int, 3>{0, 255, 0})) << "Gui::Box";
  EXPECT_EQ(gl.Pixel(700, 5), (std::array<int, 3>{0, 0, 255})) << "empty screen stays clear";
  // The bar: filled half left, empty half right (screen y 580..620).
  EXPECT_EQ(gl.Pixel(290, 600), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(gl.Pixel(310, 600), (std::array<int, 3>{0, 0, 255}));
  // The title's glyphs land inside its rectangle (x 440..840, y 170..230)
  // and nowhere beside it; the help lines stack below each other.
  EXPECT_GT(gl.Painted(440, 170, 400, 60), 300);
  EXPECT_EQ(gl.Painted(440, 120, 400, 45), 0);
  EXPECT_GT(gl.Painted(20, 500, 300, 28), 100);
  EXPECT_GT(gl.Painted(20, 528, 300, 28), 100);

  // Hidden panels leave no pixels.
  testing_support::FindAnyObject(scene(), "Panel")->SetActive(false);
  gl.Clear();
  Step();
  EXPECT_EQ(gl.Pixel(100, 50), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(UiGlDrawTest, RadialFillCoversItsSweep) {
  Image* ring = nullptr;
  LoadScene([&](Scene& s) {
    auto& canvas = MakeCanvas(s);
    // 200x200 at the screen centre: x 540..740, y 260..460.
    ring = &MakeElement(s, "Cooldown", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200}).AddComponent<Image>();
    ring->fillMethod = FillMethod::Radial360;
    ring->SetFillAmount(0.25f);  // from the top, clockwise: the top-right quarter
  });
  gl.Clear();
  Step();
  EXPECT_NE(gl.Pixel(700, 300), (std::array<int, 3>{0, 0, 255})) << "top-right quarter";
  EXPECT_EQ(gl.Pixel(580, 300), (std::array<int, 3>{0, 0, 255})) << "top-left quarter";
  EXPECT_EQ(gl.Pixel(700, 420), (std::array<int, 3>{0, 0, 255})) << "bottom-right quarter";
  ring->SetFillAmount(0.75f);
  gl.Clear();
  Step();
  EXPECT_NE(gl.Pixel(700, 420), (std::array<int, 3>{0, 0, 255}));
  EXPECT_NE(gl.Pixel(580, 420), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(gl.Pixel(580, 300), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace

namespace {

// Pictures made in code reach the screen through the renderer's textures,
// and a turned, stretched element shows turned: the dial's needle.
TEST_F(UiGlDrawTest, SpritesAndTurnedElementsDrawWhereTheyShow) {
  engine::render::Renderer renderer;
  glBindFramebuffer(GL_FRAMEBUFFER, gl.fbo());  // the renderer leaves its own bound
  ui().SetSpriteUploader([&](const std::shared_ptr<engine::render::Texture>& t) -> TextureId {
    return renderer.TextureName(t);
  });
  // Left half red, right half green (rows are bottom up; columns matter here).
  auto picture = std::make_shared<engine::render::Texture>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      picture->SetPixel(x, y, x < 4 ? engine::vec4{1, 0, 0, 1} : engine::vec4{0, 1, 0, 1});
  LoadScene([&](Scene& s) {
    auto& canvas = MakeCanvas(s);
    // 200x100 at x 100..300, y 100..200.
    auto& icon = MakeElement(s, "Icon", canvas, {0, 1}, {200, -150}, {200, 100});
    icon.AddComponent<Image>().sprite = picture;
    // A needle 20x200 at the screen centre, pivot at its foot, turned a
    // quarter clockwise (-90): it lies from the centre to the right.
    auto& needle = MakeElement(s, "Needle", canvas, {0.5f, 0.5f}, {0, 0}, {20, 200});
    auto* rt = needle.GetComponent<RectTransform>();
    rt->pivot = {0.5f, 0};
    rt->rotation = -90;
    rt->scale = {1, 0.5f};  // and only half as long
    needle.AddComponent<Image>().color = {1, 1, 1, 1};
  });
  gl.Clear();
  Step();
  EXPECT_EQ(gl.Pixel(150, 150), (std::array<int, 3>{255, 0, 0})) << "picture's left half";
  EXPECT_EQ(gl.Pixel(250, 150), (std::array<int, 3>{0, 255, 0})) << "picture's right half";
  EXPECT_EQ(gl.Pixel(690, 360), (std::array<int, 3>{255, 255, 255})) << "needle lies to the right";
  EXPECT_EQ(gl.Pixel(760, 360), (std::array<int, 3>{0, 0, 255})) << "half its length";
  EXPECT_EQ(gl.Pixel(640, 300), (std::array<int, 3>{0, 0, 255})) << "no longer upright";
  ui().SetSpriteUploader(nullptr);
}

}  // namespace
