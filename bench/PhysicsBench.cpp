// One physics step of a scene with N boxes tumbling onto a ground, and N ray
// casts against it (a crowd's worth of line-of-sight and ground probes).
// The scene is rebuilt every 100 steps so the boxes keep moving instead of
// all falling asleep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace engine;

// The constructor loads the first scene, so a BoxScene can be stepped at once. The registered
// callbacks capture this, so the object must stay where it was built.
struct BoxScene {
  Engine engine;
  int n;
  int loads = 0;
  explicit BoxScene(int count) : n(count) {
    Log::SetEcho(false);
    Reload();
  }
  void Reload() {
    std::string name = "PhysicsBench" + std::to_string(++loads);
    engine.scenes().Register(name, -1, [this](Scene& s) {
      auto& ground = s.CreateObject("ground");
      ground.transform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<BoxCollider>().size = {200, 1, 200};
      // Rounding up makes the square grid large enough for every box: 50 boxes give a side of 8,
      // with x running from -6 to 4.5.
      int side = int(std::ceil(std::sqrt(float(n))));
      for (int i = 0; i < n; ++i) {
        auto& box = s.CreateObject("box");
        float x = float(i % side) * 1.5f - float(side) * 0.75f;
        float z = float(i / side) * 1.5f - float(side) * 0.75f;
        box.transform().SetPosition({x, 1.f + float(i % 7), z});
        // The tilts differ from box to box so that they tumble rather than land flat; box 7 gets 1
        // and 23 degrees.
        box.transform().SetEulerAngles({float(i * 13 % 90), float(i * 29 % 90), 0});
        box.AddComponent<BoxCollider>();
        box.AddComponent<RigidBody>();
      }
    });
    engine.scenes().LoadNow(name);
    engine.Frame(0.f);
  }
};

void BM_PhysicsStepBoxes(benchmark::State& state) {
  BoxScene scene(int(state.range(0)));
  int steps = 0;
  for (auto _ : state) {
    // The count is raised before the test, so the first rebuild comes on step 100, and the pause
    // keeps its cost out of the figure.
    if (++steps % 100 == 0) {
      state.PauseTiming();
      scene.Reload();
      state.ResumeTiming();
    }
    scene.engine.Frame(Physics::kFixedStep);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStepBoxes)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_PhysicsRaycasts(benchmark::State& state) {
  int n = int(state.range(0));
  BoxScene scene(n);
  // The boxes fall for these steps only. Nothing moves in the timed loop, so each iteration casts
  // the same rays against the same poses.
  for (int i = 0; i < 20; ++i) scene.engine.Frame(Physics::kFixedStep);
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      float a = float(i) * 0.37f;
      vec3 origin(std::cos(a) * 30.f, 1.f, std::sin(a) * 30.f);
      RaycastHit hit;
      // The ray drops 2 for every 30 it travels inwards. For i = 0 it starts at (30, 1, 0) and
      // reaches the ground at x = 15 unless a box stops it first.
      hits += Physics::Raycast(origin, -origin + vec3(0, -1.f, 0), hit, 80.f);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PhysicsRaycasts)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithRaycasts(benchmark::State& state) {
  int n = int(state.range(0));
  BoxScene scene(n);
  int steps = 0, hits = 0;
  for (auto _ : state) {
    if (++steps % 100 == 0) {
      state.PauseTiming();
      scene.Reload();
      state.ResumeTiming();
    }
    scene.engine.Frame(Physics::kFixedStep);
    for (int i = 0; i < n; ++i) {
      float a = float(i) * 0.37f;
      // These rays see the boxes just moved by the step. For i = 0 the ray falls 3 over 30 and
      // meets the ground at the centre if no box is in the way.
      hits += Physics::Raycast({std::cos(a) * 30.f, 3.f, std::sin(a) * 30.f}, {-std::cos(a), -0.1f, -std::sin(a)},
                               80.f);
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PhysicsStepWithRaycasts)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
