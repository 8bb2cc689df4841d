// A firefight: N non-player guns firing every frame at a wall, each shot a
// ray cast plus pooled sparks, a muzzle flash and a shell. Shows what a
// frame of gunfire costs once the pool has warmed up.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "kits/weapons/EffectPool.h"
#include "kits/weapons/WeaponLauncher.h"

namespace {

void BM_GunfireFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  std::vector<kits::WeaponLauncher*> guns;
  engine.scenes().Register("Firefight", -1, [&](engine::Scene& s) {
    s.CreateObject("Pool").AddComponent<kits::EffectPool>();
    auto& wall = s.CreateObject("Wall");
    wall.transform().SetPosition({0, 0, 30});
    wall.AddComponent<engine::BoxCollider>().size = {200, 20, 1};
    for (int i = 0; i < state.range(0); ++i) {
      auto& o = s.CreateObject("Shooter");
      o.transform().SetPosition({static_cast<float>(i % 40) - 20.f, 1.f, 0});
      auto& g = o.AddComponent<kits::WeaponLauncher>();
      g.UseStockEffects();
      g.belongsToNpc = true;
      g.unlimitedAmmo = true;
      g.timeBetweenShots = 0.f;
      guns.push_back(&g);
    }
  });
  engine.scenes().LoadNow("Firefight");
  for (int warm = 0; warm < 120; ++warm) {
    for (auto* g : guns) g->Fire();
    engine.Frame(1.0f / 60);
  }
  for (auto _ : state) {
    for (auto* g : guns) g->Fire();
    engine.Frame(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_GunfireFrame)->Arg(10)->Arg(50);

}  // namespace
