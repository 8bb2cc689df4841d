// The crowd against a bare DetourCrowd on the same mesh, agents and
// targets; and the open world's load with cold and with warm caches.
#include <benchmark/benchmark.h>

#include <recastnavigation/DetourCrowd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneRegistry.h"
#include "content/sound/ClipDiskCache.h"
#include "content/sound/ClipWorkers.h"
#include "content/sound/SharedClips.h"
#include "engine/core/Engine.h"
#include "bench/StreetGrid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalConstant.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::vec3;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using bench_support::StreetGrid;

// N walkers each cycling through its own list of far targets, moved by the
// engine's crowd and by a bare dtCrowd in turn, frame by frame.
void BM_CrowdVsRawDetour(benchmark::State& state) {
  const int n = int(state.range(0));
  engine::Log::SetEcho(false);
  engine::Random::Seed(42);
  auto scene = std::make_unique<engine::Scene>("crowd-vs-raw", -1);
  engine::NavWorld& world = scene->System<engine::NavWorld>();
  world.cacheDirectory.clear();
  world.BuildFrom(StreetGrid(400.f, 40.f, 28.f));
  constexpr int kTargets = 8;
  std::vector<vec3> starts(static_cast<size_t>(n));
  std::vector<vec3> targets(static_cast<size_t>(n) * kTargets);
  for (int i = 0; i < n; ++i) {
    world.RandomPointAround(vec3(200, 0, 166), 180.f, starts[size_t(i)]);
    for (int k = 0; k < kTargets; ++k) world.RandomPointAround(starts[size_t(i)], 200.f, targets[size_t(i * kTargets + k)]);
  }
  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& o = scene->CreateObject("walker");
    o.transform().SetPosition(starts[size_t(i)]);
    auto& a = o.AddComponent<engine::NavAgent>();
    a.speed = 1.5f;
    agents.push_back(&a);
  }
  scene->ActivatePending();

  const engine::NavMesh::Impl& mesh = world.mesh()->impl();
  dtCrowd* raw = dtAllocCrowd();
  raw->init(n, 2.f, mesh.mesh);
  engine::UseWalkerAvoidance(*raw);  // the same steering quality as the engine's crowd
  const dtQueryFilter filter = engine::NavMesh::Impl::Filter(engine::NavAreas::kAllAreas);
  *raw->getEditableFilter(0) = filter;
  std::vector<int> rawIndex(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    dtCrowdAgentParams p{};
    p.radius = 0.4f, p.height = 1.8f, p.maxAcceleration = 8.f, p.maxSpeed = 1.5f;
    p.collisionQueryRange = p.radius * 12.f, p.pathOptimizationRange = p.radius * 30.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2.f;
    vec3 on;
    mesh.Nearest(starts[size_t(i)], vec3(2, 4, 2), filter, on);
    rawIndex[size_t(i)] = raw->addAgent(engine::Ptr(on), &p);
  }
  std::vector<int> nextEngine(static_cast<size_t>(n), 0), nextRaw(static_cast<size_t>(n), 0);
  auto target = [&](int i, int k) { return targets[size_t(i * kTargets + k % kTargets)]; };
  auto feedEngine = [&] {
    for (int i = 0; i < n; ++i) {
      engine::NavAgent* a = agents[size_t(i)];
      if (a->pathPending() || (a->hasPath() && a->remainingDistance() > 1.f)) continue;
      a->SetDestination(target(i, nextEngine[size_t(i)]++));
    }
  };
  auto feedRaw = [&] {
    for (int i = 0; i < n; ++i) {
      const dtCrowdAgent* ca = raw->getAgent(rawIndex[size_t(i)]);
      const bool idle = ca->targetState == DT_CROWDAGENT_TARGET_NONE || ca->targetState == DT_CROWDAGENT_TARGET_FAILED;
      const vec3 at(ca->npos[0], ca->npos[1], ca->npos[2]);
      const vec3 goal = target(i, nextRaw[size_t(i)] + kTargets - 1);
      if (!idle && glm::distance(at, goal) > 1.f) continue;
      vec3 on;
      const dtPolyRef ref = mesh.Nearest(target(i, nextRaw[size_t(i)]++), vec3(2, 4, 2), filter, on);
      if (ref) raw->requestMoveTarget(rawIndex[size_t(i)], ref, engine::Ptr(on));
    }
  };
  const float dt = 1.f / 60.f;
  for (int i = 0; i < 120; ++i) {
    feedEngine();
    world.FrameUpdate(dt);
    feedRaw();
    raw->update(dt, nullptr);
  }
  double engineTime = 0, rawTime = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    feedEngine();
    world.FrameUpdate(dt);
    auto t1 = Clock::now();
    feedRaw();
    raw->update(dt, nullptr);
    auto t2 = Clock::now();
    engineTime += Seconds(t1 - t0);
    rawTime += Seconds(t2 - t1);
  }
  const double k = 1e6 / double(state.iterations());
  state.counters["engine_us"] = engineTime * k;
  state.counters["raw_us"] = rawTime * k;
  state.counters["ratio"] = engineTime / rawTime;
  state.counters["agents"] = n;
  dtFreeCrowd(raw);
  scene.reset();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_CrowdVsRawDetour)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// Every gameplay scene, in build order.
const char* const kGameplayScenes[] = {"GamePlay", "Chasing", "MegaRamp", "OpenShooting", "Racing", "OpenWorld", "StuntMode"};

// From the start of a gameplay scene's load to the end of its first frame:
// with the navigation and sound caches empty, and with them filled by an
// earlier run. Pictures and fonts drawn once per process stay drawn after
// the first load, so the cold figure is a little under a fresh process's
// (the summary line of `--frames 2` with an empty data folder is that).
void BM_SceneLoad(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  const std::string scene = kGameplayScenes[state.range(1)];
  state.SetLabel(scene);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "citybound-load-bench";
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const std::string keep = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", dir.string().c_str(), 1);
  const std::string oldClips = content::ClipCacheDirectory();
  content::SetClipCacheDirectory((dir / "citybound" / "soundcache").string());
  auto load = [&scene] {
    GlobalConstant::Reset();
    engine::Prefs::UseMemory();
    engine::Log::SetEcho(false);
    engine::Random::Seed(1234);
    engine::Physics::Reset();
    content::ClearSharedClips();  // as in a new process
    engine::Engine e;
    e.AddService(std::make_unique<engine::InputService>());
    content::RegisterScenes(e.scenes());
    const auto t0 = Clock::now();
    e.scenes().LoadNow(scene);
    e.Frame(1.f / 60.f);
    return Seconds(Clock::now() - t0);
  };
  // Clips the last load asked for may still be being written.
  auto empty = [&dir] {
    content::WaitForClipWorkers();
    std::filesystem::remove_all(dir);
  };
  empty();
  if (warm) load();  // fills both caches
  double total = 0;
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      empty();
      state.ResumeTiming();
    }
    const double s = load();
    total += s;
    state.SetIterationTime(s);
  }
  state.counters["load_s"] = total / double(state.iterations());
  empty();
  if (oldData) setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  content::SetClipCacheDirectory(oldClips);
  content::ClearSharedClips();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_SceneLoad)
    ->ArgNames({"warm", "scene"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, int(std::size(kGameplayScenes)) - 1, 1)})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
