// A frame of N city people (content's recipe) on a walkable yard around a
// hero: their behaviour routines every 0.1 s, their navigation agents, the
// motors, the pose of the living, and a tenth of them lying as rag dolls
// (jointed limb bodies) that fell and went to sleep. The figure is one
// frame with one physics step; per person it should stay flat from 20 to
// 200 people (the crowd and the broad phase are the only shared parts).
#include <benchmark/benchmark.h>

#include <cmath>

#include <chrono>

#include "content/SceneRegistry.h"
#include "content/prefabs/Person.h"
#include "content/scenes/OpenWorldScene.h"
#include "engine/input/InputService.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/npc/AICharacterControl.h"

namespace {

using namespace engine;

void BM_PeopleFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(7);
  GlobalConstant::Reset();
  GlobalConstant::Mode = GameMode::Fighting;  // the controller only names the hero
  Engine engine;
  const int n = int(state.range(0));
  std::vector<AICharacterControl*> people;
  engine.scenes().Register("PeopleBench", -1, [&](Scene& s) {
    auto& nav = s.System<NavWorld>();
    nav.cacheDirectory.clear();
    // The same crowding at every count: 25 m2 a person.
    const float half = std::sqrt(float(n)) * 2.5f + 4.f;
    auto& ground = s.CreateObject("Yard");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {half * 2, 1, half * 2};
    ground.AddComponent<NavWalkable>().area = 0;
    auto& hero = s.CreateObject("Hero");
    hero.SetTag("Player");
    s.CreateObject("GameController").AddComponent<GameController>().MainPlayer = hero;
    const int side = int(std::ceil(std::sqrt(float(n))));
    for (int i = 0; i < n; ++i) {
      content::PersonRecipe r;
      r.role = content::RandomCityRole();
      r.position = {float(i % side) * 5.f - float(side) * 2.5f + 1, 0,
                    float(i / side) * 5.f - float(side) * 2.5f + 1};
      r.yaw = float(i * 37 % 360);
      people.push_back(content::BuildPerson(s, r).GetComponent<AICharacterControl>());
    }
  });
  engine.scenes().LoadNow("PeopleBench");
  for (int i = 0; i < 30; ++i) engine.Frame(1.f / 60.f);
  // A tenth die and fall; their bodies lie (and sleep) for the 10 s the
  // game keeps them, longer than any run of this benchmark.
  for (int i = 0; i < n; i += 10) people[size_t(i)]->status->hp = 0.f;
  for (int i = 0; i < 180; ++i) engine.Frame(1.f / 60.f);
  for (auto _ : state) engine.Frame(Physics::kFixedStep);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["people"] = double(n);
  state.counters["alive"] = double(AICharacterControl::Alive(engine.scene()));
}
BENCHMARK(BM_PeopleFrame)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The real open world with no cars (so nobody is run over) and N people by
// the traffic manager's role mix, a tenth of them killed into rag dolls once
// the streets have filled: what a person costs in the city, at the scene
// benchmark's people counts. us_per_person is against the empty city.
double g_emptyCityUs = 0.0;

void BM_OpenWorldPeople(benchmark::State& state) {
  const int people = int(state.range(0));
  GlobalConstant::Reset();
  Prefs::UseMemory();
  Log::SetEcho(false);
  Random::Seed(1234);
  Physics::Reset();
  Engine engine;
  engine.AddService(std::make_unique<InputService>());
  content::SetOpenWorldTraffic({0, people});
  content::RegisterScenes(engine.scenes());
  engine.scenes().LoadNow("OpenWorld");
  const float dt = 1.f / 60.f;
  for (int i = 0; i < 60 * 20; ++i) engine.Frame(dt);
  int n = 0;
  for (AICharacterControl* p : engine.scene().FindObjectsOfType<AICharacterControl>())
    if (n++ % 10 == 0) p->status->hp = 0.f;
  for (int i = 0; i < 60 * 3; ++i) engine.Frame(dt);
  double total = 0;
  long frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.Frame(dt);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  const double frameUs = total / double(frames) * 1e6;
  state.counters["frame_us"] = frameUs;
  state.counters["alive"] = double(AICharacterControl::Alive(engine.scene()));
  state.counters["dolls"] = double(AICharacterControl::Deaths(engine.scene()));
  if (people == 0) g_emptyCityUs = frameUs;
  if (people > 0 && g_emptyCityUs > 0) state.counters["us_per_person"] = (frameUs - g_emptyCityUs) / people;
  content::SetOpenWorldTraffic({});
  Log::SetEcho(true);
}
BENCHMARK(BM_OpenWorldPeople)->Arg(0)->Arg(75)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
