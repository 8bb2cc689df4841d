#include "app/Application.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/AdsSetup.h"
#include "app/StatusLine.h"
#include "content/SceneRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "kits/ads/AdsService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/GamepadSource.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"

namespace app {
namespace {

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

int RunHeadless(engine::Engine& engine, const Options& o) {
  const float dt = 1.0f / float(o.fps);
  long long lastWholeSecond = 0;
  for (long long frame = 0;; ++frame) {
    if (o.frames && frame >= *o.frames) break;
    if (o.seconds && engine::Time::time() >= *o.seconds - 1e-6f) break;
    if (engine.quitRequested()) break;
    engine.Frame(dt);
    long long whole = (long long)std::floor(engine::Time::time() + 1e-4);
    if (whole > lastWholeSecond) {
      lastWholeSecond = whole;
      std::printf("%s\n", StatusLine::Compose(float(whole), engine.scene().name()).c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace

int Run(const Options& o) {
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(o.logLevel, level);
  engine::Log::SetLevel(level);
  if (o.seed) engine::Random::Seed(*o.seed);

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

  engine::Engine engine;
  auto& input = engine.AddService(std::make_unique<engine::InputService>());
  if (!o.inputScript.empty()) input.AddSource(std::make_unique<engine::ScriptedInputSource>(std::move(script)));
  // Headless runs are reproducible: a controller on the desk must not steer them.
  if (!o.headless) input.AddSource(std::make_unique<engine::GamepadSource>());
  // Headless runs keep every sound's play state but open no device.
  engine.AddService(o.headless ? engine::AudioService::Silent() : engine::AudioService::ForOutputDevice());
  kits::AdsService& ads = InstallAds(engine, o);
  // A sponsored break silences the game and gives the player's volume back.
  ads.onSilence = [saved = 1.0f](bool silenced) mutable {
    if (silenced) {
      saved = engine::AudioListener::volume();
      engine::AudioListener::SetVolume(0.f);
    } else {
      engine::AudioListener::SetVolume(saved);
    }
  };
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
    start = order.front()->name;
  } else if (!engine.scenes().Find(start)) {
    std::fprintf(stderr, "citybound: unknown scene \"%s\" (see --list-scenes)\n", start.c_str());
    return 2;
  }

  engine::Prefs::Use(std::make_unique<engine::SqliteStore>(
      o.profile.empty() ? engine::Prefs::DefaultProfilePath() : o.profile));

  if (!o.headless) {
    if (!HaveDisplay())
      std::fprintf(stderr, "citybound: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n");
    else
      std::fprintf(stderr, "citybound: this build has no window yet; running headless\n");
  }

  engine.scenes().LoadNow(start);
  int status = RunHeadless(engine, o);
  engine::Prefs::UseMemory();  // closes the profile cleanly
  return status;
}

}  // namespace app
