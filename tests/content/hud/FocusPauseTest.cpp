// The HUD's answer to the window losing the focus, through the real window
// on SDL's offscreen driver: the pause panel when nothing is open, a freeze
// and silence under an open panel that the focus's return gives back, and
// nothing at all when the player switched it off.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/hud/HudBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::Time;

class FocusPauseTest : public testing_support::UiFixture {
 protected:
  GameUI* hud = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    // SDL reads the driver's name when its video starts, so it has to be set before the window is
    // opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions o;
    o.size = {1280, 720};
    std::string why;
    window_ = engine::Window::Open(o, &why);
    // A machine that cannot open a window skips these tests instead of failing them.
    if (!window_) GTEST_SKIP() << "no SDL window here: " << why;
    Build();
  }
  // Makes a fresh scene and HUD, and can be called again within a test. Mode, game over, time
  // scale and volume live outside the scene and would carry over from the last run, so they are
  // set by hand first.
  void Build() {
    GlobalConstant::Mode = GameMode::OpenWorld;
    GlobalConstant::isGameOver = false;
    Time::SetTimeScale(1.f);
    engine::AudioListener::SetVolume(1.f);
    LoadScene([&](Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      hud = &content::BuildHud(s, canvas);
    });
    Step();
  }
  void TearDown() override {
    window_.reset();
    unsetenv("SDL_VIDEODRIVER");
    // The settings, flags and volume are global, so they are put back for whichever test runs
    // next.
    engine::DesktopSettings::Reset();
    GlobalConstant::isGameOver = false;
    Time::SetTimeScale(1.f);
    engine::AudioListener::SetVolume(1.f);
    UiFixture::TearDown();
  }
  // Sends the event through SDL's queue and the window's own polling, the way a real focus change
  // arrives, then steps so the HUD can act on it.
  void Focus(bool gained) {
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL_PushEvent returns 1 on success, 0 when the event was filtered out and a negative number
    // on error.
    ASSERT_EQ(SDL_PushEvent(&f), 1) << SDL_GetError();
    window_->PollEvents(engine());
    Step();
  }
  std::unique_ptr<engine::Window> window_;
};

TEST_F(FocusPauseTest, NothingOpenPausesAndTheFocusComesBackToThePausePanel) {
  Focus(false);
  EXPECT_EQ(hud->openPanelName(), "pausePannel");
  EXPECT_TRUE(GlobalConstant::isPause);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.f);
  // Coming back is the player's own choice: the panel waits for "btnResume".
  Focus(true);
  EXPECT_EQ(hud->openPanelName(), "pausePannel");
  EXPECT_EQ(Time::timeScale(), 0.f);
  ASSERT_TRUE(ClickButton("btnResume"));
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(FocusPauseTest, AnOpenPanelIsFrozenAndMutedAndGivenBackAsItWas) {
  struct Row {
    const char* name;
    std::function<void(GameUI&)> open;
    const char* panel;
  };
  // Each row opens something its own way. The last opens no panel, so its name stays "-", but the
  // game over flag is set and no pause panel may appear either.
  const Row rows[] = {
      {"store", [this](GameUI&) { ASSERT_TRUE(ClickButton("btnInGamePannel")); }, "gameplayStore"},
      {"help", [this](GameUI&) { ASSERT_TRUE(ClickButton("btnHelp")); }, "helpPannel"},
      {"big map", [](GameUI& h) { h.ShowBigMap(true); }, "bigMap"},
      {"level end on its way", [](GameUI&) { GlobalConstant::isGameOver = true; }, "-"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new HUD for each row, so that no panel or flag from the row before is left.
    Build();
    r.open(*hud);
    Step();
    ASSERT_EQ(hud->openPanelName(), r.panel);
    // Read after opening, because a panel may itself have changed them. The focus's return must
    // restore these values and not simply 1.
    const float scale = Time::timeScale(), volume = engine::AudioListener::volume();
    const bool paused = GlobalConstant::isPause;
    Focus(false);
    EXPECT_EQ(hud->openPanelName(), r.panel) << "the panel stays, no pause panel over it";
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);
    // Two seconds of frames are stepped, yet the game clock must read exactly the same afterwards.
    const float before = Time::time();
    StepSeconds(2.f);
    EXPECT_EQ(Time::time(), before) << "frozen means no game time passes";
    Focus(true);
    EXPECT_EQ(hud->openPanelName(), r.panel);
    EXPECT_EQ(Time::timeScale(), scale);
    EXPECT_EQ(engine::AudioListener::volume(), volume);
    EXPECT_EQ(GlobalConstant::isPause, paused);
  }
}

TEST_F(FocusPauseTest, SwitchedOffTheGameRunsOn) {
  engine::DesktopSettings::SetPauseOnFocusLoss(false);
  Focus(false);
  EXPECT_EQ(hud->openPanelName(), "-");
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
  // The focus's return has nothing to undo here and must leave the time scale alone.
  Focus(true);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
