#pragma once
// Applies the presses fed since the last frame at the start of each frame,
// before any component reads them.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

class InputService : public EngineService {
 public:
  int order() const override { return -100; }
  void BeginFrame() override { Input::BeginFrame(Time::unscaledDeltaTime()); }
};

}  // namespace engine
