// One physics step of N walkers built by the character recipe, each pushed
// round a circle by its motor: the per-person cost of the ground ray, the
// turn, the velocity and the animator writes that a street of pedestrians
// pays every step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"

namespace {

using namespace engine;

// Pushes its motor along a slowly turning heading every step.
struct Circler : Component {
  kits::ThirdPersonCharacter* motor = nullptr;
  float heading = 0;
  void FixedUpdate() override {
    heading += 1.5f;
    const float r = heading * Mathf::Deg2Rad;
    motor->Move(vec3(std::sin(r), 0, std::cos(r)), false, false);
  }
};

void BM_CharacterMotorStep(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  const int n = int(state.range(0));
  engine.scenes().Register("CharacterBench", -1, [n](Scene& s) {
    auto& ground = s.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {400, 1, 400};
    const int side = int(std::ceil(std::sqrt(float(n))));
    for (int i = 0; i < n; ++i) {
      kits::CharacterRecipe r;
      r.withModel = false;
      r.position = {float(i % side) * 3.f - float(side) * 1.5f, 0,
                    float(i / side) * 3.f - float(side) * 1.5f};
      auto& motor = kits::BuildCharacter(s, r);
      auto& c = motor.object().AddComponent<Circler>();
      c.motor = &motor;
      c.heading = float(i * 37 % 360);
    }
  });
  engine.scenes().LoadNow("CharacterBench");
  engine.Frame(0.f);
  for (auto _ : state) engine.Frame(Physics::kFixedStep);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["walkers"] = double(n);
}
BENCHMARK(BM_CharacterMotorStep)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
