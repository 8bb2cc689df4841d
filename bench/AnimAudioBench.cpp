// A crowd's animators and a scene's sound sources are advanced every frame;
// these runs show what a frame of N of them costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

// Walking follows Forward and running follows isRun. Run is left only through Walk or Die, so a
// runner whose Forward drops to 0 stays in Run until isRun is cleared, then reaches Idle by way of
// Walk. No transition leads out of Die.
std::shared_ptr<engine::AnimatorController> Pedestrian() {
  using namespace engine;
  auto c = std::make_shared<AnimatorController>("Pedestrian");
  c->AddParameter("Forward", AnimatorParameterType::Float);
  c->AddParameter("isRun", AnimatorParameterType::Bool);
  c->AddParameter("die", AnimatorParameterType::Trigger);
  c->AddState("Idle", 2.0f, true);
  c->AddState("Walk", 1.0f, true);
  c->AddState("Run", 0.7f, true);
  c->AddState("Die", 1.5f);
  c->AddTransition("Idle", "Walk").When("Forward", AnimatorConditionMode::Greater, 0.1f).Duration(0.2f);
  c->AddTransition("Walk", "Idle").When("Forward", AnimatorConditionMode::Less, 0.1f).Duration(0.2f);
  c->AddTransition("Walk", "Run").When("isRun", AnimatorConditionMode::If).Duration(0.2f);
  c->AddTransition("Run", "Walk").When("isRun", AnimatorConditionMode::IfNot).Duration(0.2f);
  c->AddAnyStateTransition("Die").When("die", AnimatorConditionMode::If);
  return c;
}

// The scene callback fills crowd while LoadNow runs, so the loop can write to the animators
// directly. The scene owns them, and the pointers hold only while it stays loaded.
void BM_AnimatorFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  auto controller = Pedestrian();
  std::vector<engine::Animator*> crowd;
  engine.scenes().Register("Crowd", -1, [&](engine::Scene& s) {
    for (int i = 0; i < state.range(0); ++i) {
      auto& a = s.CreateObject("Pedestrian").AddComponent<engine::Animator>();
      a.controller = controller;
      crowd.push_back(&a);
    }
  });
  engine.scenes().LoadNow("Crowd");
  int frame = 0;
  for (auto _ : state) {
    // Every pedestrian writes its locomotion each frame, as the crowd does.
    for (size_t i = 0; i < crowd.size(); ++i) {
      // Adding i keeps the crowd from changing state in step: walker 0 aims for 0 in frames 0 to
      // 29 and for 1 in frames 30 to 59, while walker 30 does the opposite.
      crowd[i]->SetFloat("Forward", ((frame + int(i)) / 30) % 2 ? 1.f : 0.f, 0.1f, 1.f / 60);
      // The run flag flips every 90 frames: walker 0 has it off for frames 0 to 89 and on for 90
      // to 179.
      crowd[i]->SetBool("isRun", ((frame + int(i)) / 90) % 2 == 1);
    }
    engine.Frame(1.0f / 60);
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_AnimatorFrame)->Arg(50)->Arg(200)->Arg(800);

void BM_AudioSourcesFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  auto clip = engine::AudioClip::FromFloat("loop", std::vector<float>(8000, 0.1f), 1, 8000);
  engine.scenes().Register("Sounds", -1, [&](engine::Scene& s) {
    for (int i = 0; i < state.range(0); ++i) {
      auto& a = s.CreateObject("Speaker").AddComponent<engine::AudioSource>();
      a.clip = clip;
      // Looping keeps a source from running out of clip partway through the measurement, which
      // would leave later frames with less to do.
      a.loop = true;
    }
  });
  engine.scenes().LoadNow("Sounds");
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_AudioSourcesFrame)->Arg(50)->Arg(200);

}  // namespace
