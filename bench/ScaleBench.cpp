// The costs the city's frame budget is set against, measured side by side in
// one run so the ratios hold on any machine: a raw Bullet step of 200 boxes
// (the yardstick), the physics wrapper against raw Bullet on the same bodies,
// steps and rays, and the real open world's frame at several traffic counts,
// each as a ratio to the yardstick.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/OpenWorldScene.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/AICharacterControl.h"
#include "kits/traffic/RayTally.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicles/VehicleAI.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = engine::Physics::kFixedStep;

// Box i of n, placed the same way in both worlds.
void BoxPose(int i, int n, float& x, float& y, float& z) {
  int side = int(std::ceil(std::sqrt(float(n))));
  x = float(i % side) * 1.5f - float(side) * 0.75f;
  y = 1.f + float(i % 7);
  z = float(i / side) * 1.5f - float(side) * 0.75f;
}

// Ground and n unit boxes straight in Bullet, no wrapper.
struct RawWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(100, 0.5f, 100)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  int n;

  explicit RawWorld(int count) : n(count) {
    world.setGravity(btVector3(0, -9.81f, 0));
    Reset();
  }
  ~RawWorld() { Clear(); }
  void Clear() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    bodies.clear();
  }
  void Reset() {
    Clear();
    btRigidBody::btRigidBodyConstructionInfo g(0.f, nullptr, &groundShape);
    g.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
    bodies.push_back(std::make_unique<btRigidBody>(g));
    world.addRigidBody(bodies.back().get());
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.f, inertia);
    for (int i = 0; i < n; ++i) {
      float x, y, z;
      BoxPose(i, n, x, y, z);
      btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &boxShape, inertia);
      btQuaternion q;
      q.setEulerZYX(0, float(i * 29 % 90) * SIMD_RADS_PER_DEG, float(i * 13 % 90) * SIMD_RADS_PER_DEG);
      info.m_startWorldTransform = btTransform(q, btVector3(x, y, z));
      bodies.push_back(std::make_unique<btRigidBody>(info));
      world.addRigidBody(bodies.back().get());
    }
  }
  void Step() { world.stepSimulation(kStep, 0); }
  int Rays() {
    int hits = 0;
    for (int i = 0; i < n; ++i) {
      float a = float(i) * 0.37f;
      btVector3 from(std::cos(a) * 30.f, 3.f, std::sin(a) * 30.f);
      btVector3 to = from + btVector3(-std::cos(a), -0.1f, -std::sin(a)) * 80.f;
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      world.rayTest(from, to, cb);
      hits += cb.hasHit();
    }
    return hits;
  }
};

// The same scene through the engine's physics world.
struct WrappedWorld {
  engine::Engine engine;
  int n;
  int loads = 0;
  explicit WrappedWorld(int count) : n(count) { Reset(); }
  void Reset() {
    std::string name = "ScaleBenchBoxes" + std::to_string(++loads);
    engine.scenes().Register(name, -1, [this](engine::Scene& s) {
      auto& ground = s.CreateObject("ground");
      ground.transform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<engine::BoxCollider>().size = {200, 1, 200};
      for (int i = 0; i < n; ++i) {
        float x, y, z;
        BoxPose(i, n, x, y, z);
        auto& box = s.CreateObject("box");
        box.transform().SetPosition({x, y, z});
        box.transform().SetEulerAngles({float(i * 13 % 90), float(i * 29 % 90), 0});
        box.AddComponent<engine::BoxCollider>();
        box.AddComponent<engine::RigidBody>();
      }
    });
    engine.scenes().LoadNow(name);
    engine.Frame(0.f);
  }
  void Step() { engine.Frame(kStep); }
  int Rays() {
    int hits = 0;
    for (int i = 0; i < n; ++i) {
      float a = float(i) * 0.37f;
      hits += engine::Physics::Raycast({std::cos(a) * 30.f, 3.f, std::sin(a) * 30.f},
                                       {-std::cos(a), -0.1f, -std::sin(a)}, 80.f);
    }
    return hits;
  }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_RawBulletStep(benchmark::State& state) {
  RawWorld w(int(state.range(0)));
  double total = 0.0;
  long steps = 0;
  for (auto _ : state) {
    if (++steps % 100 == 0) {
      state.PauseTiming();
      w.Reset();
      state.ResumeTiming();
    }
    auto t0 = Clock::now();
    w.Step();
    total += Seconds(Clock::now() - t0);
  }
  state.counters["step_us"] = steps > 0 ? total / double(steps) * 1e6 : 0.0;
}
BENCHMARK(BM_RawBulletStep)->Arg(200)->Unit(benchmark::kMicrosecond);

// Wrapper and raw Bullet alternating step by step on the same bodies, each
// step followed by n rays; counters give both and their ratio.
void BM_PhysicsWrapperVsRaw(benchmark::State& state) {
  const int n = int(state.range(0));
  engine::Log::SetEcho(false);
  RawWorld raw(n);
  WrappedWorld wrapped(n);
  double rawStep = 0, rawRays = 0, wrapStep = 0, wrapRays = 0;
  long steps = 0;
  int hits = 0;
  for (auto _ : state) {
    if (++steps % 100 == 0) {
      state.PauseTiming();
      raw.Reset();
      wrapped.Reset();
      state.ResumeTiming();
    }
    auto t0 = Clock::now();
    wrapped.Step();
    auto t1 = Clock::now();
    hits += wrapped.Rays();
    auto t2 = Clock::now();
    raw.Step();
    auto t3 = Clock::now();
    hits += raw.Rays();
    auto t4 = Clock::now();
    wrapStep += Seconds(t1 - t0), wrapRays += Seconds(t2 - t1);
    rawStep += Seconds(t3 - t2), rawRays += Seconds(t4 - t3);
  }
  benchmark::DoNotOptimize(hits);
  const double k = 1e6 / double(steps);
  state.counters["wrap_step_us"] = wrapStep * k;
  state.counters["raw_step_us"] = rawStep * k;
  state.counters["step_ratio"] = wrapStep / rawStep;
  state.counters["wrap_rays_us"] = wrapRays * k;
  state.counters["raw_rays_us"] = rawRays * k;
  state.counters["ray_ratio"] = wrapRays / rawRays;
  state.counters["total_ratio"] = (wrapStep + wrapRays) / (rawStep + rawRays);
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_PhysicsWrapperVsRaw)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// The open world as the game runs it (traffic by the kit's VehicleAI on the
// city's roads, walkers on the pedestrian mesh), everything but drawing.
struct OpenWorldRun {
  // First in, last out: the scene's teardown (triggers saying goodbye to
  // the hero) stays as quiet as its frames.
  struct Quiet {
    Quiet() { engine::Log::SetEcho(false); }
    ~Quiet() { engine::Log::SetEcho(true); }
  } quiet;
  engine::Engine engine;
  explicit OpenWorldRun(int cars, int people) {
    GlobalConstant::Reset();
    engine::Prefs::UseMemory();
    engine::Random::Seed(1234);
    engine::Physics::Reset();
    engine.AddService(std::make_unique<engine::InputService>());
    content::SetOpenWorldTraffic({cars, people});
    content::RegisterScenes(engine.scenes());
    engine.scenes().LoadNow("OpenWorld");
  }
  ~OpenWorldRun() { content::SetOpenWorldTraffic({}); }
};

double g_emptyFrameRatio = 0.0;

void BM_OpenWorldFrame(benchmark::State& state) {
  const int cars = int(state.range(0)), people = int(state.range(1));
  OpenWorldRun run(cars, people);
  engine::Engine& e = run.engine;
  const float dt = 1.f / 60.f;
  // Long enough for the spawner to fill the streets up to the maxima.
  for (int i = 0; i < 60 * 20; ++i) e.Frame(dt);
  kits::TrafficManager* tm = nullptr;
  for (auto& o : e.scene().objects())
    if ((tm = o->GetComponent<kits::TrafficManager>())) break;
  engine::PhysicsWorld& physics = e.scene().System<engine::PhysicsWorld>();
  physics.SetTiming(true);
  // The yardstick runs in short blocks between the city's frames, so a
  // machine whose speed drifts while this runs (a shared one) moves both
  // sides of the ratio; each block warms up first, so the city's frame
  // having filled the caches does not count against the raw step.
  RawWorld yardstick(200);
  double total = 0.0, rawTotal = 0.0;
  long frames = 0, rawSteps = 0, rawTimed = 0;
  auto rawBlock = [&] {
    for (int i = 0; i < 15; ++i) {
      // Fresh boxes every hundred steps, as in the yardstick's own run.
      if (++rawSteps % 100 == 0) yardstick.Reset();
      auto r0 = Clock::now();
      yardstick.Step();
      if (i >= 5) rawTotal += Seconds(Clock::now() - r0), ++rawTimed;
    }
  };
  rawBlock();
  kits::RayTally::Reset();
  for (auto _ : state) {
    auto t0 = Clock::now();
    e.Frame(dt);
    total += Seconds(Clock::now() - t0);
    if (++frames % 30 == 0) {
      state.PauseTiming();
      rawBlock();
      state.ResumeTiming();
    }
  }
  const double frameUs = total / double(frames) * 1e6;
  const double rawSideUs = rawTotal / double(rawTimed) * 1e6;
  const engine::PhysicsWorld::Timing t = physics.timing();
  physics.SetTiming(false);
  state.counters["frame_us"] = frameUs;
  state.counters["raw_step_us"] = rawSideUs;
  state.counters["ratio_to_raw"] = frameUs / rawSideUs;
  // The rays the city's movers cast (wheels, traffic sensors, walkers'
  // ground checks) per physics step, and how many movers the far planner
  // carries at the end.
  const double steps = double(frames) * dt / kStep;
  state.counters["rays_per_step"] = double(kits::RayTally::total()) / steps;
  state.counters["wheel_rays"] = double(kits::RayTally::wheel) / steps;
  state.counters["sensor_rays"] = double(kits::RayTally::sensor) / steps;
  state.counters["ground_rays"] = double(kits::RayTally::ground) / steps;
  int carsFar = 0, peopleFar = 0;
  for (kits::VehicleAI* ai : e.scene().FindObjectsOfType<kits::VehicleAI>()) carsFar += ai->isFar();
  for (AICharacterControl* p : e.scene().FindObjectsOfType<AICharacterControl>()) peopleFar += p->isFar();
  state.counters["cars_far"] = carsFar;
  state.counters["people_far"] = peopleFar;
  state.counters["cars"] = tm ? tm->currentVehicles : 0;
  state.counters["people"] = tm ? tm->currentPersons : 0;
  if (t.totalSeconds > 0.0) {
    state.counters["physics_us"] = t.totalSeconds / double(frames) * 1e6;
    state.counters["physics_over_bullet"] = t.totalSeconds / t.librarySeconds;
  }
  // What each car or person on the streets adds to the empty city's frame:
  // divided by how many there are, which a busy city may keep below the
  // asked-for maximum.
  const double carsOut = tm ? double(tm->currentVehicles) : double(cars);
  const double peopleOut = tm ? double(tm->currentPersons) : double(people);
  // The empty city is kept in yardstick steps, so a machine that got slower
  // between the two runs does not count as a cost of the traffic.
  if (cars == 0 && people == 0) g_emptyFrameRatio = frameUs / rawSideUs;
  const double emptyUs = g_emptyFrameRatio * rawSideUs;
  // Growth from the small count to the large one (the goal: no more than
  // 1.15 from 30 to 120 cars and from 75 to 300 people), each count's cost
  // kept in yardstick steps like the empty city's, so a machine that sped
  // up or slowed down between the two runs does not read as growth.
  static double perCarAt30 = 0.0, perPersonAt75 = 0.0;
  if (g_emptyFrameRatio > 0.0 && cars > 0 && people == 0 && carsOut > 0) {
    const double each = (frameUs - emptyUs) / carsOut;
    state.counters["us_per_car"] = each;
    if (cars == 30) perCarAt30 = each / rawSideUs;
    if (cars == 120 && perCarAt30 > 0.0) state.counters["per_car_growth"] = each / rawSideUs / perCarAt30;
  }
  if (g_emptyFrameRatio > 0.0 && people > 0 && cars == 0 && peopleOut > 0) {
    const double each = (frameUs - emptyUs) / peopleOut;
    state.counters["us_per_person"] = each;
    if (people == 75) perPersonAt75 = each / rawSideUs;
    if (people == 300 && perPersonAt75 > 0.0) state.counters["per_person_growth"] = each / rawSideUs / perPersonAt75;
  }
}
BENCHMARK(BM_OpenWorldFrame)
    ->Args({0, 0})
    ->Args({30, 0})
    ->Args({120, 0})
    ->Args({0, 75})
    ->Args({0, 300})
    ->Args({60, 150})
    ->Unit(benchmark::kMicrosecond)
    // The same half minute of the city's life in every run: the counts
    // compare like with like, not whatever stretch a run's timing reached.
    ->Iterations(1800);

}  // namespace
