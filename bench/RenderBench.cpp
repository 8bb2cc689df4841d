// A city block of boxes drawn offscreen: the batching must keep thousands
// of renderers to a handful of draws, so the cost is the GPU's (llvmpipe
// here), not the per-object CPU work. Skips when EGL is unavailable.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererService.h"

namespace {

using namespace engine;
using namespace engine::render;

void BM_DrawCityOfBoxes(benchmark::State& state) {
  Log::SetLevel(LogLevel::Warning);
  const int side = int(state.range(0));
  Engine engine;
  auto svc = RendererService::CreateOffscreen({640, 360});
  if (!svc) {
    state.SkipWithError("no offscreen GL");
    return;
  }
  auto& renderer = engine.AddService(std::move(svc));
  engine.scenes().Register("City", 0, [side](Scene& s) {
    auto& cam = s.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(vec3(0, 40, -side * 1.5f));
    cam.transform().LookAt(vec3(0));
    cam.AddComponent<Camera>();
    s.CreateObject("Sun").AddComponent<Light>();
    auto box = Mesh::Box(vec3(2, 6, 2));
    Material m;
    for (int x = 0; x < side; ++x)
      for (int z = 0; z < side; ++z) {
        auto& o = s.CreateObject("Block");
        o.transform().SetPosition(vec3((x - side / 2) * 4.f, 3, (z - side / 2) * 4.f));
        o.AddComponent<MeshRenderer>(box, m);
      }
  });
  engine.scenes().LoadNow("City");
  for (auto _ : state) {
    engine.Frame(1.0f / 60);
    benchmark::DoNotOptimize(renderer.ReadPixels().data());  // waits for the frame to finish
  }
  state.counters["boxes"] = double(side * side);
  state.counters["draws"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_DrawCityOfBoxes)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
