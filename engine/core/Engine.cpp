/*
 * Drives one frame at a time: it sets the shared Time values, then takes the active scene and the
 * services through their phases in a fixed order. Game time is kept in doubles here and handed out
 * as floats, so small steps do not get lost as the total grows.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"

namespace engine {

Engine::Engine() {
  assert(!current_ && "one engine at a time");
  current_ = this;
  Time::Reset();
  scenes_.OnSceneLoaded([this](Scene& s) {
    for (auto& svc : services_) svc->OnSceneLoaded(s);
  });
}

Engine::~Engine() {
  current_ = nullptr;
}

void Engine::SortServices() {
  // Stable, so services with equal order() keep the order they were added in.
  std::stable_sort(services_.begin(), services_.end(),
                   [](auto& a, auto& b) { return a->order() < b->order(); });
}

void Engine::SetFocus(bool focused) { scenes_.active().BroadcastFocus(focused); }

void Engine::Frame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  Time::frame_++;
  Time::unscaledDelta_ = realDelta;
  Time::realtime_ += realDelta;
  // The cap comes before the scale, so a long stall cannot demand a flood of fixed steps.
  const double dt = double(std::min(realDelta, Time::maxDelta_)) * Time::scale_;
  Time::delta_ = float(dt);

  for (auto& s : services_) s->BeginFrame();

  Scene& scene = scenes_.active();
  Time::time_ = float(time_);
  scene.RunStarts();

  const double fixed = Time::fixedDelta_;
  fixedAccumulator_ += dt;
  // A dt of 0.05 with steps of 0.02 runs two and carries 0.01 over. The tolerance keeps rounding
  // from delaying a step that is due.
  while (fixedAccumulator_ >= fixed - 1e-9) {
    fixedAccumulator_ -= fixed;
    fixedTime_ += fixed;
    Time::inFixed_ = true;
    Time::fixedSteps_++;
    Time::fixedTime_ = float(fixedTime_);
    Time::time_ = float(fixedTime_);
    Time::delta_ = float(fixed);
    scene.RunPhase(kPhaseFixedUpdate);
    scene.RunSystemsFixed(float(fixed));
    Time::inFixed_ = false;
    for (auto& svc : services_) svc->AfterFixedStep();
  }
  time_ += dt;
  // The fixed steps overwrote time and delta, so the frame's values go back before Update.
  Time::time_ = float(time_);
  Time::delta_ = float(dt);

  scene.RunPhase(kPhaseUpdate);
  scene.RunSystemsFrame(float(dt));
  scene.RunDelayedDestroys();
  scene.scheduler().RunTimedCalls();
  scene.ActivatePending();
  scene.scheduler().RunRoutines();
  scene.ActivatePending();
  scene.RunPhase(kPhaseLateUpdate);

  for (auto& s : services_) s->BeforeGUI(scene);
  scene.RunPhase(kPhaseOnGUI);
  for (auto& s : services_) s->AfterGUI(scene);

  scene.FlushDestroyed();
  scenes_.ApplyPending();
  for (auto& s : services_) s->EndFrame();
}

}  // namespace engine
