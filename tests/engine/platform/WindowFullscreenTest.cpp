// F11 and Alt+Enter toggle fullscreen without reaching the game, the
// settings panel's switch reaches the window, and the window's size and
// fullscreen state outlive the run in the settings file. The real window on
// SDL's offscreen driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Window.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace engine;

class WindowFullscreenTest : public testing_support::SceneFixture {
 protected:
  // SDL picks its video driver from the environment when video starts, so the variable is set
  // before the window opens. The settings path carries the process id to keep parallel runs apart,
  // and a leftover file is removed before Bind. A skip here still runs TearDown, which then resets
  // a null window.
  void SetUp() override {
    SceneFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    path_ =
        (std::filesystem::temp_directory_path() / ("citybound-settings-" + std::to_string(getpid()) + ".ini"))
            .string();
    std::remove(path_.c_str());
    DesktopSettings::Bind(path_);
    WindowOptions o;
    o.size = {400, 300};
    std::string why;
    window_ = Window::Open(o, &why);
    if (!window_) GTEST_SKIP() << "no SDL window here: " << why;
    LoadScene([](Scene& s) { s.CreateObject("Stage"); });
  }
  void TearDown() override {
    window_.reset();
    unsetenv("SDL_VIDEODRIVER");
    DesktopSettings::Reset();
    std::remove(path_.c_str());
    SceneFixture::TearDown();
  }
  // Only queues the event; nothing sees it until Pump polls. SDL_PushEvent returns 1 when the
  // event is queued, 0 when a filter drops it and a negative number on error, so 1 is the one
  // passing result.
  void Key(SDL_Keycode k, Uint16 mod, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void Pump() {
    window_->PollEvents(engine());
    Step();
  }
  std::string path_;
  std::unique_ptr<Window> window_;
};

TEST_F(WindowFullscreenTest, ShellKeysToggleAndNeverReachTheGame) {
  struct Row {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    const char* gameKey;
  };
  const Row rows[] = {
      {"F11", SDLK_F11, KMOD_NONE, "F11"},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, "Return"},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, "Keypad Enter"},
  };
  // The state carries over from row to row: true, false, true. The plain Return after the loop is
  // therefore checked against a fullscreen window.
  bool expected = false;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Key(r.key, r.mod, true);
    Pump();
    expected = !expected;
    EXPECT_EQ(window_->fullscreen(), expected);
    EXPECT_EQ(DesktopSettings::fullscreen(), expected);
    EXPECT_FALSE(Input::GetKeyDown(r.gameKey)) << "the menus would press Return";
    Key(r.key, r.mod, false);
    Pump();
    EXPECT_EQ(window_->fullscreen(), expected) << "the release toggles nothing";
  }
  // A plain Return is the game's.
  Key(SDLK_RETURN, KMOD_NONE, true);
  Pump();
  EXPECT_TRUE(Input::GetKeyDown("Return"));
  EXPECT_EQ(window_->fullscreen(), expected);
}

TEST_F(WindowFullscreenTest, TheSettingReachesTheWindowAndTheShapeOutlivesTheRun) {
  DesktopSettings::SetFullscreen(true);  // the settings panel's switch
  Pump();
  EXPECT_TRUE(window_->fullscreen());
  // Back to windowed before the resize, so that 900 by 600 is a windowed size.
  DesktopSettings::SetFullscreen(false);
  Pump();
  EXPECT_FALSE(window_->fullscreen());
  // The player drags the window bigger.
  SDL_Window* sdl = SDL_GL_GetCurrentWindow();
  ASSERT_NE(sdl, nullptr);
  SDL_SetWindowSize(sdl, 900, 600);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 900, e.window.data2 = 600;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  Pump();
  // The run ends in fullscreen while the stored size is still expected to be 900 by 600, so going
  // fullscreen must not overwrite the windowed size.
  Key(SDLK_F11, KMOD_NONE, true);
  Pump();
  // The next start reads what this one left.
  DesktopSettings::Reset();
  // Reset has put the value back to false, so the true read after Bind can only have come from the
  // file.
  EXPECT_FALSE(DesktopSettings::fullscreen());
  DesktopSettings::Bind(path_);
  EXPECT_TRUE(DesktopSettings::fullscreen());
  EXPECT_EQ(DesktopSettings::windowSize(), glm::ivec2(900, 600));
}

TEST(DesktopSettingsTest, ABrokenFileKeepsTheDefaultsOfWhatItCannotRead) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("citybound-broken-" + std::to_string(getpid()) + ".ini"))
          .string();
  {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The values cover three outcomes. "wide" and "maybe" cannot be read, so the width stays 1280
    // and fullscreen false; 0 is a number but too small and becomes 200; "no" is readable and must
    // still count after the bad lines.
    std::fputs("[window]\nwidth = wide\nheight = 0\nfullscreen = maybe\n[play]\npauseOnFocusLoss = no\n", f);
    std::fclose(f);
  }
  DesktopSettings::Bind(path);
  EXPECT_EQ(DesktopSettings::windowSize(), glm::ivec2(1280, 200))
      << "the width's default, the height raised to a window one can grab";
  EXPECT_FALSE(DesktopSettings::fullscreen());
  EXPECT_FALSE(DesktopSettings::pauseOnFocusLoss());
  DesktopSettings::Reset();
  std::remove(path.c_str());
}

}  // namespace
