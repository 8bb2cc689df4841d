#pragma once
// Applies the presses fed since the last frame at the start of each frame,
// before any component reads them. Installed sources (an input script, a
// gamepad, the bot) are polled first, with the game time of the frame about
// to run.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputService : public EngineService {
 public:
  int order() const override { return -100; }
  void BeginFrame() override {
    // Time::time() still holds the previous frame's end; this frame's
    // components will read it plus this frame's delta.
    const float frameTime = Time::time() + Time::deltaTime();
    for (auto& s : sources_) s->Poll(frameTime);
    // Everything this frame will read has been fed: a recorder closes the
    // frame here.
    if (onInputComplete) onInputComplete();
    Input::BeginFrame(Time::unscaledDeltaTime());
  }
  void AfterFixedStep() override { Input::EndFixedStep(); }

  std::function<void()> onInputComplete;

  template <typename T>
  T& AddSource(std::unique_ptr<T> source) {
    T& ref = *source;
    sources_.push_back(std::move(source));
    return ref;
  }

 private:
  std::vector<std::unique_ptr<InputSource>> sources_;
};

}  // namespace engine
