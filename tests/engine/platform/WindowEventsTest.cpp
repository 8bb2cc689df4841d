// SDL events reach the game through the window exactly as the player made
// them: keys by SDL key name, mouse position, delta and buttons, focus
// changes to components, and a close to the engine. Runs the real window on
// SDL's offscreen video driver so it needs no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderContext.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace engine;

// Feeds made-up SDL events through a real window and checks what the game sees of them. Push and
// Key fill SDL's queue; Pump has the window drain it into the engine and then runs a frame, after
// which the tests read Input, the window or this probe's counters. The window must be open before
// anything is pumped, so the fixture opens it ahead of each test.
struct FocusProbe : Component {
  int gained = 0, lost = 0;
  void OnApplicationFocus(bool focused) override { (focused ? gained : lost)++; }
};

class WindowEventsTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // SDL picks its video driver when video starts, so this has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions o;
    o.size = {320, 200};
    std::string why;
    window_ = Window::Open(o, &why);
    // A skip here leaves the test body unrun, but TearDown still runs, so it must cope with a null
    // window_.
    if (!window_) GTEST_SKIP() << "no SDL window here: " << why;
  }
  void TearDown() override {
    window_.reset();
    unsetenv("SDL_VIDEODRIVER");
    SceneFixture::TearDown();
  }
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Key(SDL_Keycode k, bool down, bool repeat = false) {
    // Only the keycode is filled in and the scancode stays zero, so the key's name has to come
    // from the keycode.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    Push(e);
  }
  // Feeds what is queued and runs a frame so the presses take effect.
  void Pump() {
    window_->PollEvents(engine());
    Step();
  }
  std::unique_ptr<Window> window_;
};

TEST_F(WindowEventsTest, KeysArriveBySdlKeyName) {
  LoadScene([](Scene& s) { s.CreateObject("Stage"); });
  Key(SDLK_F12, true);
  Key(SDLK_LSHIFT, true);
  Key(SDLK_SPACE, true);
  Pump();
  EXPECT_TRUE(Input::GetKeyDown("F12"));
  EXPECT_TRUE(Input::GetKey("Left Shift"));
  EXPECT_TRUE(Input::GetKey("Space"));
  Key(SDLK_SPACE, true, /*repeat=*/true);  // auto-repeat is not a new press
  Pump();
  EXPECT_FALSE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("Space"));
  Key(SDLK_SPACE, false);
  Pump();
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_FALSE(Input::GetKey("Space"));
}

TEST_F(WindowEventsTest, MouseMovesAndButtonsMapToGameNumbering) {
  LoadScene([](Scene& s) { s.CreateObject("Stage"); });
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 120, m.motion.y = 45, m.motion.xrel = 3, m.motion.yrel = -2;
  Push(m);
  // SDL numbers left, middle, right as 1, 2, 3, so subtracting one would swap the game's right (1)
  // and middle (2).
  const std::pair<Uint8, int> buttons[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
  for (auto [sdl, game] : buttons) {
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = sdl;
    Push(b);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonDown(game)) << "SDL button " << int(sdl);
    // Earlier buttons are never released, so this also proves that a held button does not count as
    // newly pressed in a later frame.
    for (int other = 0; other < 3; ++other)
      if (other != game) {
        EXPECT_FALSE(Input::GetMouseButtonDown(other)) << "SDL button " << int(sdl);
      }
  }
  // The button events carry position 0,0, so the position must still be the one the motion event
  // set.
  EXPECT_EQ(Input::mousePosition(), vec2(120, 45));
}

TEST_F(WindowEventsTest, FocusReachesComponentsAndCloseQuits) {
  FocusProbe* probe = nullptr;
  LoadScene([&](Scene& s) { probe = &s.CreateObject("Probe").AddComponent<FocusProbe>(); });
  Step();
  Key(SDLK_w, true);
  Pump();
  ASSERT_TRUE(Input::GetKey("W"));
  SDL_Event f{};
  f.type = SDL_WINDOWEVENT;
  f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(f);
  Pump();
  EXPECT_EQ(probe->lost, 1);
  EXPECT_FALSE(window_->focused());
  EXPECT_FALSE(Input::GetKey("W")) << "a key held while the focus left must not stay down";
  f.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(f);
  Pump();
  EXPECT_EQ(probe->gained, 1);
  EXPECT_FALSE(engine().quitRequested());
  SDL_Event q{};
  q.type = SDL_QUIT;
  Push(q);
  // Polling alone must raise the quit request, so no frame is run here.
  window_->PollEvents(engine());
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(WindowEventsTest, WindowPublishesItsContextAndSize) {
  EXPECT_TRUE(render::RenderContext::hasContext());
  EXPECT_EQ(render::RenderContext::framebufferSize(), window_->drawableSize());
  EXPECT_EQ(render::RenderContext::targetFramebuffer(), 0u);
  // Closing the window must withdraw the published context; TearDown's second reset then finds a
  // null pointer and does nothing.
  window_.reset();
  EXPECT_FALSE(render::RenderContext::hasContext());
}

}  // namespace
