#pragma once
// One thing the player (or a script, a gamepad) did, as the input layer
// received it: what a replay stores and feeds back.
#include <string>

#include "engine/core/Mathf.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    Key,          // name, down
    MouseMove,    // position, delta (raw motion)
    MouseButton,  // value = button, down
    Axis,         // name, value
    Wheel,        // delta
    Focus,        // down = the window has the focus
    Screen,       // position = the new window size
    Note,         // name: what a script meant ("button btnPause"); feeds nothing
  };
  Kind kind = Kind::Key;
  std::string name;
  bool down = false;
  vec2 position{0.f};
  vec2 delta{0.f};
  float value = 0.f;
};

}  // namespace engine
