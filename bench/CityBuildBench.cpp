// The generated city as a scene: how long BuildCity takes at load, how long
// its navigation mesh takes to build uncached, and what a frame of it costs
// to draw offscreen from the street and from a roof (the draw counter shows
// the instancing at work). The drawing skips when EGL is unavailable.
#include <benchmark/benchmark.h>

#include "content/city/CityBuild.h"
#include "content/city/CityGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererService.h"

namespace {

void BM_BuildCityScene(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const content::CityLayout city = content::GenerateCity(1);
  size_t objects = 0;
  for (auto _ : state) {
    engine::Scene scene("City", -1);
    content::BuildCity(scene, city);
    objects = scene.objectCount();
  }
  state.counters["objects"] = double(objects);
}
BENCHMARK(BM_BuildCityScene)->Unit(benchmark::kMillisecond);

void BM_CityNavMeshUncached(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const content::CityLayout city = content::GenerateCity(1);
  engine::Engine engine;
  engine.scenes().Register("City", -1, [&](engine::Scene& s) {
    content::CityBuildOptions o;
    o.renderers = false;
    content::BuildCity(s, city, o);
  });
  engine.scenes().LoadNow("City");
  auto& nav = engine.scene().System<engine::NavWorld>();
  nav.cacheDirectory.clear();
  for (auto _ : state) benchmark::DoNotOptimize(nav.Rebuild());
  if (nav.mesh()) {
    state.counters["tiles"] = nav.mesh()->tileCount();
    state.counters["polygons"] = nav.mesh()->polygonCount();
  }
}
BENCHMARK(BM_CityNavMeshUncached)->Unit(benchmark::kMillisecond)->Iterations(3);

// 0: eye height at the hero's start; 1: on the tallest roof.
void BM_DrawCity(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const content::CityLayout city = content::GenerateCity(1);
  engine::Engine engine;
  auto svc = engine::render::RendererService::CreateOffscreen({640, 360});
  if (!svc) {
    state.SkipWithError("no offscreen GL");
    return;
  }
  auto& renderer = engine.AddService(std::move(svc));
  const bool roof = state.range(0) == 1;
  engine.scenes().Register("City", -1, [&](engine::Scene& s) {
    content::BuildCity(s, city);
    auto& cam = s.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::render::Camera>();
    const content::Building* tallest = &city.buildings.front();
    for (const auto& b : city.buildings)
      if (b.height > tallest->height) tallest = &b;
    const glm::vec3 eye = roof ? tallest->footprint.Centre(tallest->height + 2) : city.heroStart + glm::vec3(0, 1.7f, 0);
    cam.transform().SetPosition(eye);
    cam.transform().LookAt(roof ? glm::vec3(0, 0, 0) + glm::vec3(1, 0, 1) : eye + glm::vec3(40, 0, 40));
  });
  engine.scenes().LoadNow("City");
  for (auto _ : state) {
    engine.Frame(1.0f / 60);
    benchmark::DoNotOptimize(renderer.ReadPixels().data());
  }
  state.counters["draws"] = renderer.stats().drawCalls;
  state.counters["instances"] = renderer.stats().instances;
}
BENCHMARK(BM_DrawCity)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
