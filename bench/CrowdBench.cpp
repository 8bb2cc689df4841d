// The crowd's frame update with N pedestrians wandering a street grid, each
// picking a new random point up to 200 m away when it arrives; and the
// build of a whole city's mesh from a thousand buildings.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/StreetGrid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"

namespace {

using engine::vec3;

using bench_support::StreetGrid;

// Steps the navigation world directly, with no Engine around it, so the time covers just the
// wander pass and the crowd update. The fixed seed repeats the same random sequence from run to
// run.
void BM_CrowdUpdate(benchmark::State& state) {
  const int n = int(state.range(0));
  engine::Log::SetEcho(false);
  engine::Random::Seed(42);
  auto scene = std::make_unique<engine::Scene>("crowd-bench", -1);
  engine::NavWorld& world = scene->System<engine::NavWorld>();
  world.cacheDirectory.clear();
  world.BuildFrom(StreetGrid(400.f, 40.f, 28.f));
  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < n; ++i) {
    vec3 at;
    world.RandomPointAround(vec3(200, 0, 200 - 34), 180.f, at);
    engine::SceneObject& o = scene->CreateObject("pedestrian");
    o.transform().SetPosition(at);
    auto& a = o.AddComponent<engine::NavAgent>();
    a.speed = 1.5f;
    agents.push_back(&a);
  }
  // No Engine loads this scene, so the new agents are activated by hand before the first update.
  scene->ActivatePending();
  const float dt = 1.f / 60.f;
  auto wander = [&] {
    for (engine::NavAgent* a : agents) {
      // An agent waiting for a plan, or with more than 1 m left on its path, is passed over: 5 m
      // to go keeps its target, 0.8 m gets a new one.
      if (a->pathPending() || (a->hasPath() && a->remainingDistance() > 1.f)) continue;
      vec3 p;
      if (world.RandomPointAround(a->transform().position(), 200.f, p)) a->SetDestination(p);
    }
  };
  for (int i = 0; i < 120; ++i) {  // past the first rush of plans
    wander();
    world.FrameUpdate(dt);
  }
  for (auto _ : state) {
    wander();
    world.FrameUpdate(dt);
  }
  int moving = 0;
  // Each comparison adds 0 or 1, so 150 of 200 agents above the threshold give 0.75. A low share
  // means the timing covered a crowd that mostly stood still.
  for (engine::NavAgent* a : agents) moving += glm::length(a->velocity()) > 0.2f;
  state.counters["moving"] = double(moving) / n;
  state.counters["agents"] = n;
  scene.reset();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_CrowdUpdate)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_NavBuildCity(benchmark::State& state) {
  const engine::NavInputGeometry city = StreetGrid(1000.f, 30.f, 20.f);
  for (auto _ : state) {
    engine::NavBuildReport report;
    auto mesh = engine::NavMeshBuilder::Build(city, {}, &report);
    benchmark::DoNotOptimize(mesh);
    state.counters["tiles"] = report.tilesBuilt;
    // Two triangles are taken off for the ground and twelve count as one box, so 12002 triangles
    // give 1000.
    state.counters["boxes"] = double(city.triangleCount() - 2) / 12;
  }
}
BENCHMARK(BM_NavBuildCity)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
