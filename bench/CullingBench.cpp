// The open world's proximity culling, on and off: the renderers the frame
// draws from, its draw calls and the main thread's processor time to draw
// it (offscreen, llvmpipe here), just after the sweep and again after a set
// 60 s route: the hero takes the start car, drives it down the street (to
// the waiting fare), gets out and sprints on up the street. Skips when EGL is unavailable.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/RendererService.h"
#include "game/core/GlobalConstant.h"
#include "game/world/CullingObject.h"

namespace {

// Taking the car, the drive, getting out, the sprint (the route the
// open world's start-car test drives, then on foot).
constexpr const char* kRoute = R"(
1.0  down F
1.3  up F
7.0  down W
17.0 up W
19.0 down F
19.3 up F
24.0 down W
24.2 down Left Shift
60.0 up W
60.0 up Left Shift
)";

double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

struct DrawFigures {
  double renderers = 0, draws = 0, cpuUs = 0;
};

// Draws the current frame a few times; the main thread's time per draw.
DrawFigures Measure(engine::Engine& e, engine::render::RendererService& r) {
  constexpr int kDraws = 8;
  r.Draw(e.scene());  // uploads whatever is new outside the timing
  r.ReadPixels();
  DrawFigures f;
  const double t0 = ThreadCpuUs();
  for (int i = 0; i < kDraws; ++i) r.Draw(e.scene());
  r.ReadPixels();
  f.cpuUs = (ThreadCpuUs() - t0) / kDraws;
  f.draws = r.stats().drawCalls;
  f.renderers = double(e.scene().System<engine::render::RenderWorld>().meshes.size());
  return f;
}

void BM_OpenWorldCulling(benchmark::State& state) {
  const bool culling = state.range(0) != 0;
  for (auto _ : state) {
    GlobalConstant::Reset();
    engine::Prefs::UseMemory();
    engine::Log::SetEcho(false);
    engine::Random::Seed(1234);
    engine::Physics::Reset();
    engine::Engine e;
    std::string why;
    auto svc = engine::render::RendererService::CreateOffscreen({1280, 720}, &why);
    if (!svc) {
      state.SkipWithError(("no offscreen GL: " + why).c_str());
      return;
    }
    svc->SetDrawOnlyForScreenshots(true);  // the route runs undrawn; Measure draws
    auto& renderer = e.AddService(std::move(svc));
    auto& input = e.AddService(std::make_unique<engine::InputService>());
    input.AddSource(std::make_unique<engine::ScriptedInputSource>(engine::ScriptedInputSource::Parse(kRoute).events));
    content::RegisterScenes(e.scenes());
    e.scenes().LoadNow("OpenWorld");
    if (!culling)
      if (auto* c = e.scene().FindObjectOfType<CullingObject>(true)) c->startDelay = 1e9f;
    const float dt = 1.f / 60.f;
    for (int i = 0; i < 60 * 4; ++i) e.Frame(dt);
    const DrawFigures start = Measure(e, renderer);
    // One proximity pass as the repeating routine runs it, a few times.
    double passUs = 0;
    if (auto* c = e.scene().FindObjectOfType<CullingObject>(true); c && culling) {
      // Each from a step on, as a moving player's: a pass from where the
      // last one stood is skipped.
      const engine::vec3 at = c->transform().position();
      const double t0 = ThreadCpuUs();
      for (int i = 0; i < 10; ++i) {
        c->transform().SetPosition(at + engine::vec3(float(i + 1), 0.f, 0.f));
        c->activeObject();
      }
      passUs = (ThreadCpuUs() - t0) / 10;
      c->transform().SetPosition(at);
    }
    for (int i = 60 * 4; i < 60 * 60; ++i) e.Frame(dt);
    const DrawFigures end = Measure(e, renderer);
    state.counters["renderers_start"] = start.renderers;
    state.counters["draws_start"] = start.draws;
    state.counters["draw_cpu_us_start"] = start.cpuUs;
    state.counters["pass_us"] = passUs;
    state.counters["renderers_60s"] = end.renderers;
    state.counters["draws_60s"] = end.draws;
    state.counters["draw_cpu_us_60s"] = end.cpuUs;
  }
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_OpenWorldCulling)->ArgName("culling")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
