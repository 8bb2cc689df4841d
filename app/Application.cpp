#include "app/Application.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "app/AdsSetup.h"
#include "app/AutoAim.h"
#include "app/AutoDrive.h"
#include "app/Autoplay.h"
#include "app/GameStatusFields.h"
#include "app/Icon.h"
#include "app/InputSituation.h"
#include "app/Replay.h"
#include "app/RunSummary.h"
#include "app/StatusLine.h"
#include "content/SceneRegistry.h"
#include "content/scenes/OpenWorldScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Controls.h"
#include "engine/input/GamepadSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ConfigFile.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/render/RendererService.h"
#include "engine/ui/FrameStatsOverlay.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiService.h"
#include "game/core/GlobalConstant.h"
#include "kits/ads/AdsService.h"
#include "kits/ads/SponsoredBreakPanel.h"
#include "kits/daily/Clock.h"
#include "kits/touch/TouchControlsDrawer.h"
#include "kits/vehicles/ControlManager.h"

namespace app {
namespace {

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// A signal asks for the same ending as the window's close button.
void QuitOnSignal(engine::Engine& engine) {
  if (!engine::QuitSignals::requested() || engine.quitRequested()) return;
  engine::Log::Info("quit: ", engine::QuitSignals::signal() == SIGINT ? "SIGINT" : "SIGTERM", " received");
  engine.Quit();
}

int RunHeadless(engine::Engine& engine, const Options& o, engine::render::RendererService* shots,
                const Replay* replay, RunSummary& summary) {
  float dt = 1.0f / float(o.fps);
  long long lastWholeSecond = 0;
  bool saved = false;
  for (long long frame = 0;; ++frame) {
    if (o.frames && frame >= *o.frames) break;
    if (replay) {
      // The recorded frame's own time step and input, as it was played.
      if (size_t(frame) >= replay->frames.size()) break;
      dt = replay->frames[size_t(frame)].dt;
      FeedReplayFrame(replay->frames[size_t(frame)], engine);
    }
    if (o.seconds && engine::Time::time() >= *o.seconds - 1e-6f) break;
    // A game frozen by a pause or an overlay never reaches its seconds of
    // game time: the run still ends, after twice the frames they take.
    if (o.seconds && double(frame) >= 2.0 * double(*o.seconds) * o.fps + 1.0) break;
    QuitOnSignal(engine);
    if (engine.quitRequested()) break;
    // Offscreen drawing is slow on a software rasteriser: only the frame the
    // run ends on is drawn, when the run knows which one that is.
    bool last = (o.frames && frame + 1 >= *o.frames) ||
                (o.seconds && engine::Time::time() + dt >= *o.seconds - 1e-6f) ||
                (replay && size_t(frame) + 1 >= replay->frames.size());
    const bool drawn = shots && last;
    if (drawn) shots->RequestScreenshot(o.screenshot), saved = true;
    const double cpu0 = RunSummary::ThreadCpuMs();
    engine.Frame(dt);
    summary.AddFrame(RunSummary::ThreadCpuMs() - cpu0, drawn);
    long long whole = (long long)std::floor(engine::Time::time() + 1e-4);
    if (whole > lastWholeSecond) {
      lastWholeSecond = whole;
      std::printf("%s\n", StatusLine::Compose(float(whole), engine.scene().name()).c_str());
      std::fflush(stdout);
    }
  }
  // A frozen game (paused, an overlay open) prints no more lines of game
  // time: the run's last state still gets one, so a script can see it.
  if (engine::Time::timeScale() <= 0.f && engine.scenes().hasActive()) {
    std::printf("%s\n", StatusLine::Compose(engine::Time::time(), engine.scene().name()).c_str());
    std::fflush(stdout);
  }
  if (shots && !saved) shots->DrawAndSave(engine.scene(), o.screenshot);  // ended by a quit
  std::printf("%s\n", summary.Line().c_str());
  std::fflush(stdout);
  if (shots && !shots->lastScreenshotOk()) return 1;
  return 0;
}

int RunWindowed(engine::Engine& engine, engine::Window& window, const Options& o,
                engine::render::RendererService& renderer) {
  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  long long frame = 0;
  long long lastWholeSecond = 0;
  while (!engine.quitRequested()) {
    if (o.frames && frame >= *o.frames) break;
    if (o.seconds && engine::Time::time() >= *o.seconds - 1e-6f) break;
    window.PollEvents(engine);
    QuitOnSignal(engine);
    if (engine.quitRequested()) break;
    bool last = o.frames && frame + 1 >= *o.frames;
    if (!o.screenshot.empty() && last) renderer.RequestScreenshot(o.screenshot);
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - previous).count();
    previous = now;
    engine.Frame(dt);
    window.Present();
    ++frame;
    // The same status lines a headless run prints: a replay of this run
    // prints them again.
    long long whole = (long long)std::floor(engine::Time::time() + 1e-4);
    if (whole > lastWholeSecond) {
      lastWholeSecond = whole;
      std::printf("%s\n", StatusLine::Compose(float(whole), engine.scene().name()).c_str());
      std::fflush(stdout);
    }
    // Cap the rate: vsync alone would run a 144 Hz display at 144.
    int fps = engine::Application::targetFrameRate();
    if (fps > 0) {
      auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}

}  // namespace

int Run(const Options& given) {
  Options o = given;
  // A replay starts where its recording did and plays headless.
  std::optional<Replay> replay;
  if (!o.replay.empty()) {
    ReplayReadResult read = ReadReplay(o.replay);
    if (!read.ok()) {
      std::fprintf(stderr, "citybound: %s\n", read.error.c_str());
      return 2;
    }
    replay = std::move(read.replay);
    const ReplayStart& s = replay->start;
    o.headless = true;
    o.seed = s.seed;
    o.scene = s.scene;
    o.mode = s.mode;
    o.level = s.level;
    o.touch = s.touch;
    o.ads = s.ads;
    o.windowWidth = s.screenWidth, o.windowHeight = s.screenHeight;
  }
  // Before anything slow starts: a Ctrl+C during the first scene's build
  // ends the run right after it.
  engine::QuitSignals::Install();
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(o.logLevel, level);
  engine::Log::SetLevel(level);
  if (o.seed) {
    engine::Random::Seed(*o.seed);
    content::SetOpenWorldSeed(*o.seed);
  }
  content::TrafficLimits traffic;
  if (o.trafficCars) traffic = {*o.trafficCars, *o.trafficPeople};
  content::SetOpenWorldTraffic(traffic);

  // Read the script before anything starts, so a typo costs no loading time.
  std::vector<engine::ScriptEvent> script;
  if (!o.inputScript.empty()) {
    auto parsed = engine::ScriptedInputSource::ParseFile(o.inputScript);
    if (!parsed.ok()) {
      std::fprintf(stderr, "citybound: %s\n", parsed.error.c_str());
      return 2;
    }
    script = std::move(parsed.events);
  }

  // Declared before the engine so it outlives the renderer service, whose
  // GL objects need the window's context to be freed.
  std::unique_ptr<engine::Window> window;
  engine::Engine engine;
  // The scenes first: listing them or refusing an unknown one opens no
  // audio device or window and says nothing else.
  content::RegisterScenes(engine.scenes());

  if (o.listScenes) {
    for (const auto* e : engine.scenes().BuildOrder()) std::printf("%d %s\n", e->buildIndex, e->name.c_str());
    return 0;
  }
  std::string start = o.scene;
  if (start.empty()) {
    auto order = engine.scenes().BuildOrder();
    if (order.empty()) {
      std::fprintf(stderr, "citybound: no scenes are registered\n");
      return 1;
    }
    // Scenes reached by name only (negative build positions, like the
    // renderer showcase) sort first but are never the default start.
    start = order.front()->name;
    for (const auto* e : order)
      if (e->buildIndex >= 0) {
        start = e->name;
        break;
      }
  } else if (!engine.scenes().Find(start)) {
    std::fprintf(stderr, "citybound: unknown scene \"%s\" (see --list-scenes)\n", start.c_str());
    return 2;
  }

  // A level past the mode's list builds a broken level: a bad number, like
  // any other, before anything opens.
  // The mode is the one chosen, else the one the start scene plays; with
  // neither the menu chooses both later.
  if (o.level) {
    const int mode = o.mode                      ? *o.mode
                     : GlobalConstant::Mode != 0 ? GlobalConstant::Mode
                                                 : content::ModeOfScene(start);
    const int count = content::ModeLevelCount(mode);
    if (mode != 0 && *o.level >= count) {
      std::fprintf(stderr, "citybound: --level %d is past the levels of mode %d: it has %s\n", *o.level, mode,
                   count == 1 ? "level 0 only" : ("levels 0 to " + std::to_string(count - 1)).c_str());
      return 2;
    }
  }

  // A player's own bindings are for playing; headless runs, scripts and
  // replays press the defaults, so they mean the same on every machine.
  if (replay && !replay->start.controls.empty()) {
    std::string text;
    for (const std::string& line : replay->start.controls) text += line + "\n";
    engine::Controls::UseText(text);
  } else if (!o.controls.empty())
    engine::Controls::Use(o.controls);
  else if (!o.headless && !replay)
    engine::Controls::Use(engine::ConfigFile::DefaultPath("controls.ini"));
  else
    engine::Controls::UseDefaults();
  auto& situation = engine.AddService(std::make_unique<InputSituation>());
  auto& input = engine.AddService(std::make_unique<engine::InputService>());
  if (!o.inputScript.empty()) input.AddSource(std::make_unique<engine::ScriptedInputSource>(std::move(script)));
  if (o.autoplay) input.AddSource(std::make_unique<Autoplay>(o.seed ? *o.seed : 1));
  // Headless runs are reproducible: a controller on the desk must not steer them.
  if (!o.headless) input.AddSource(std::make_unique<engine::GamepadSource>());
  // The interface runs headless too: hit tests and click handlers work
  // without a display; the renderer switches its GL drawing on when it has
  // a context. The immediate-mode pieces draw inside its pass.
  auto& ui = engine.AddService(std::make_unique<engine::ui::UiService>());
  engine.AddService(std::make_unique<engine::ui::FrameStatsOverlay>());
  engine.AddService(std::make_unique<kits::TouchControlsDrawer>());
  engine.AddService(std::make_unique<kits::SponsoredBreakPanel>());
  // Headless runs keep every sound's play state but open no device.
  engine.AddService(o.headless ? engine::AudioService::Silent() : engine::AudioService::ForOutputDevice());
  kits::AdsService& ads = InstallAds(engine, o);
  if (o.autodrive) engine.AddService(std::make_unique<AutoDrive>());
  if (o.autoaim || o.autoaimCar || o.autoaimPerson)
    engine.AddService(std::make_unique<AutoAim>(o.autoaimCar      ? AutoAim::Target::Car
                                                : o.autoaimPerson ? AutoAim::Target::Person
                                                                  : AutoAim::Target::Range));
  kits::ControlManager::startMode = o.touch ? kits::ControlMode::touch : kits::ControlMode::simple;
  // A sponsored break silences the game and gives the player's volume back.
  ads.onSilence = [saved = 1.0f](bool silenced) mutable {
    if (silenced) {
      saved = engine::AudioListener::volume();
      engine::AudioListener::SetVolume(0.f);
    } else {
      engine::AudioListener::SetVolume(saved);
    }
  };
  // While a break shows, nothing under it can be pressed.
  ui.SetModalOverlay([&ads] { return ads.showing(); });
  // A headless run never starts a browser: the store pages are logged.
  if (o.headless)
    engine::Application::SetUrlOpener([](const std::string& url) {
      engine::Log::Info("url: would open ", url);
      return true;
    });
  // Watching a replay must not spend the player's coins: without a profile
  // of its own it plays on one in memory.
  if (replay && o.profile.empty())
    engine::Prefs::UseMemory();
  else
    engine::Prefs::Use(std::make_unique<engine::SqliteStore>(
        o.profile.empty() ? engine::Prefs::DefaultProfilePath() : o.profile));

  if (!o.headless) {
    if (!HaveDisplay()) {
      std::fprintf(stderr,
                   "citybound: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n");
    } else {
      engine::WindowOptions wo;
      // The window as the player left it, unless the command line shapes
      // this run's window: then the remembered shape is left alone (a test
      // run in a small window must not shrink the player's).
      if (o.windowGiven || o.fullscreen) {
        wo.size = {o.windowWidth, o.windowHeight};
        wo.fullscreen = o.fullscreen;
      } else {
        engine::DesktopSettings::Bind(engine::DesktopSettings::DefaultPath());
        wo.size = engine::DesktopSettings::windowSize();
        wo.fullscreen = engine::DesktopSettings::fullscreen();
      }
      engine::DesktopSettings::SetFullscreen(wo.fullscreen);
      wo.iconSize = 64;
      wo.icon = PaintIcon(wo.iconSize);
      std::string why;
      window = engine::Window::Open(wo, &why);
      if (!window)
        std::fprintf(stderr, "citybound: cannot open a window (%s); running headless\n", why.c_str());
      if (window)
        situation.onCaptureChanged = [w = window.get()](bool captured) { w->SetPointerCaptured(captured); };
    }
  }
  // A headless screenshot draws through the same renderer into its own
  // offscreen surface, which the service owns.
  engine::render::RendererService* renderer = nullptr;
  if (window) {
    renderer = &engine.AddService(std::make_unique<engine::render::RendererService>());
  } else if (!o.screenshot.empty()) {
    std::string why;
    bool sizeRefused = false;
    auto offscreen =
        engine::render::RendererService::CreateOffscreen({o.windowWidth, o.windowHeight}, &why, &sizeRefused);
    if (!offscreen) {
      std::fprintf(stderr, "citybound: cannot draw offscreen for --screenshot (%s)\n", why.c_str());
      return sizeRefused ? 2 : 1;
    }
    offscreen->SetDrawOnlyForScreenshots(true);
    renderer = &engine.AddService(std::move(offscreen));
  }

  // The menu's choice, made on the command line instead, before any scene
  // reads it.
  if (o.mode) GlobalConstant::Mode = *o.mode;
  if (o.level) GlobalConstant::currentLevel = *o.level;
  // The fields outlive a run (tests run several in one process).
  static bool statusFieldsAdded = false;
  if (!statusFieldsAdded) AddGameStatusFields(), statusFieldsAdded = true;
  // The bot says what it is doing, after every other field.
  static bool botFieldAdded = false;
  if (o.autoplay && !botFieldAdded) {
    StatusLine::AddField("bot", [] {
      const Autoplay* bot = Autoplay::Current();
      return bot ? bot->doing() : std::string("-");
    });
    botFieldAdded = true;
  }
  if (replay) engine::ui::Screen::SetSize(o.windowWidth, o.windowHeight);
  std::unique_ptr<ReplayRecorder> recorder;
  const int64_t startClock = kits::SystemClock::WallNow();
  if (!o.record.empty()) {
    recorder = std::make_unique<ReplayRecorder>();
    ReplayStart rs{o.seed,
                   start,
                   o.mode,
                   o.level,
                   o.touch,
                   o.ads,
                   engine::ui::Screen::width(),
                   engine::ui::Screen::height(),
                   startClock,
                   {}};
    // The bindings go with the recording: its keys mean the same actions
    // when it is played back on a machine with other settings.
    const std::string text = engine::Controls::file().Text();
    for (size_t pos = 0; pos < text.size();) {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(pos, end - pos);
      if (!line.empty() && line[0] != '#' && line[0] != ';') rs.controls.push_back(line);
      pos = end + 1;
    }
    std::string why;
    if (!recorder->Open(o.record, rs, &why)) {
      std::fprintf(stderr, "citybound: %s\n", why.c_str());
      return 2;
    }
    engine::Input::SetListener([r = recorder.get()](const engine::InputEvent& e) { r->Hear(e); });
    input.onInputComplete = [r = recorder.get()] { r->EndFrameInput(engine::Time::unscaledDeltaTime()); };
  }
  // The calendar's day comes from the recording, not from today.
  if (recorder) kits::SystemClock::PinTo(startClock);
  if (replay) kits::SystemClock::PinTo(replay->start.clock);
  RunSummary summary;
  summary.LoadStarted();
  engine.scenes().LoadNow(start);
  int status = window ? RunWindowed(engine, *window, o, *renderer)
                      : RunHeadless(engine, o, renderer, replay ? &*replay : nullptr, summary);
  kits::SystemClock::Unpin();
  if (recorder) {
    engine::Input::SetListener(nullptr);
    input.onInputComplete = nullptr;
  }
  situation.onCaptureChanged = nullptr;
  engine::Prefs::UseMemory();  // closes the profile cleanly
  engine::DesktopSettings::Reset();
  return status;
}

}  // namespace app
