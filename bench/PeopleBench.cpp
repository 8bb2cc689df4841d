// A frame of N city people (content's recipe) on a walkable yard around a
// hero: their behaviour routines every 0.1 s, their navigation agents, the
// motors, the pose of the living, and a tenth of them lying as rag dolls
// (jointed limb bodies) that fell and went to sleep. The figure is one
// frame with one physics step; per person it should stay flat from 20 to
// 200 people (the crowd and the broad phase are the only shared parts).
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/prefabs/Person.h"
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
      r.position = {float(i % side) * 5.f - float(side) * 2.5f + 1, 0, float(i / side) * 5.f - float(side) * 2.5f + 1};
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

}  // namespace
