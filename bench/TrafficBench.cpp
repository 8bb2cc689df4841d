// Traffic on a road loop: N cars following the lane nodes, each sensing the
// car ahead, with the traffic manager and its spawner ticking; one step is
// a physics step of the followers plus a frame of the spawner.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "kits/traffic/LaneLoop.h"
#include "kits/traffic/PathFollower.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"
#include "kits/vehicles/PathNode.h"

namespace {

using engine::vec3;

void BM_TrafficStep(benchmark::State& state) {
  const int n = int(state.range(0));
  engine::Log::SetEcho(false);
  engine::Random::Seed(11);
  auto scene = std::make_unique<engine::Scene>("traffic-bench", -1);
  // Two opposite lanes round a 500 x 400 m block: 3.6 km of lane, so even
  // 200 cars keep some 18 m apart and the queues form only where they bunch.
  kits::LaneLoopSettings lane;
  lane.spacing = 8.f;
  auto inner = kits::BuildLaneLoop(*scene, kits::RectangleLoop(vec3(0), 500, 400), lane);
  auto outerPoints = kits::RectangleLoop(vec3(0), 507, 407);
  std::reverse(outerPoints.begin(), outerPoints.end());
  auto outer = kits::BuildLaneLoop(*scene, outerPoints, lane);

  auto& player = scene->CreateObject("Player");
  auto& mo = scene->CreateObject("Traffic Manager");
  auto& manager = mo.AddComponent<kits::TrafficManager>();
  manager.player = &player;
  manager.maxVehicles = n;
  manager.minSpawnDistance = 0, manager.maxSpawnDistance = 1000;
  manager.spawnVehicle = [](engine::Scene& s, const kits::TrafficSpawnPoint& at) {
    auto& car = s.CreateObject("car");
    car.transform().SetPositionAndRotation(at.position, at.rotation);
    car.AddComponent<kits::PathFollower>().target = at.node->next;
    return &car;
  };
  for (int i = 0; i < n; ++i) {
    const auto& loop = i % 2 ? outer : inner;
    kits::PathNode& node = *loop[size_t(i / 2) * loop.size() * 2 / size_t(n) % loop.size()];
    auto& car = scene->CreateObject("car");
    car.transform().SetPositionAndRotation(node.transform().position(), node.transform().rotation());
    auto& f = car.AddComponent<kits::PathFollower>();
    f.target = node.next;
    f.cruiseSpeed = engine::Random::Range(8.f, 12.f);
    manager.Register(car, kits::TrafficKind::Vehicle);
  }
  // Every step, as the worst case: a full manager answers at once.
  scene->CreateObject("Traffic Spawner").AddComponent<kits::TrafficSpawner>().interval = 0.f;
  scene->ActivatePending();
  scene->RunStarts();
  auto step = [&] {
    scene->RunPhase(engine::kPhaseFixedUpdate);
    scene->RunPhase(engine::kPhaseUpdate);
  };
  for (int i = 0; i < 100; ++i) step();  // up to speed, queues formed
  for (auto _ : state) step();
  state.SetLabel(std::to_string(manager.currentVehicles) + " cars");
}

BENCHMARK(BM_TrafficStep)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
