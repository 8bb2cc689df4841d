/*
 * Gives each test a new engine on top of reset global state, and helpers to load a scene, place
 * boxes, play scripted input and run frames. SetUp puts the static state in place before it
 * creates the engine. LoadScene must come before helpers that need a scene, and time moves only
 * when Step or StepSeconds runs frames.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "kits/touch/TouchInput.h"
#include "kits/vehicles/ControlManager.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalConstant.h"

namespace testing_support {

void SceneFixture::SetUp() {
  GlobalConstant::Reset();
  engine::Prefs::UseMemory();
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  engine::Random::Seed(1234);
  // Errors thrown in component callbacks then reach the test and fail it.
  engine::Scene::rethrowCallbackErrors = true;
  engine::Input::Reset();
  engine::Physics::Reset();  // gravity, the layer matrix, queries and triggers
  kits::TouchInput::Reset();
  kits::ControlManager::startMode = kits::ControlMode::simple;
  engine_ = std::make_unique<engine::Engine>();
  engine_->AddService(std::make_unique<engine::InputService>());
}

void SceneFixture::TearDown() {
  // The engine goes first, so whatever its destruction changes in the static state is reset after
  // it.
  engine_.reset();
  engine::Physics::Reset();
  kits::TouchInput::Reset();
  kits::ControlManager::startMode = kits::ControlMode::simple;
  engine::Scene::rethrowCallbackErrors = false;
  engine::Log::SetEcho(true);
}

engine::Scene& SceneFixture::LoadScene(const std::function<void(engine::Scene&)>& build) {
  // The counter gives each load its own name, so one test can load several scenes.
  std::string name = "FixtureScene" + std::to_string(++sceneCounter_);
  engine_->scenes().Register(name, -1, build);
  engine_->scenes().LoadNow(name);
  return engine_->scene();
}

engine::BoxCollider& SceneFixture::Box(engine::Scene& s, const char* name, engine::vec3 pos, engine::vec3 size) {
  auto& o = s.CreateObject(name);
  o.transform().SetPosition(pos);
  auto& b = o.AddComponent<engine::BoxCollider>();
  b.size = size;
  return b;
}

void SceneFixture::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

void SceneFixture::PlayInput(std::string_view script) {
  auto parsed = engine::ScriptedInputSource::Parse(script);
  // A failed ASSERT leaves only this function: no source is added, and the calling test runs on.
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  engine_->Service<engine::InputService>()->AddSource(
      std::make_unique<engine::ScriptedInputSource>(std::move(parsed.events)));
}

void SceneFixture::StepSeconds(float seconds, float dt) {
  // Rounds to the nearest whole frame: 0.4 s at 1/64 s is 25.6, so 26 frames run.
  int frames = int(seconds / dt + 0.5f);
  Step(frames, dt);
}

}  // namespace testing_support
