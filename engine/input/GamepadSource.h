#pragma once
// Gamepads through SDL's game-controller API. Buttons, triggers and stick
// directions press pad controls ("Pad A", "Pad RT", "Pad LS Up"), which the
// action table turns into actions per situation; the left stick also feeds
// "Horizontal"/"Vertical" and "Steer", the right stick "Mouse X"/"Mouse Y",
// the triggers "Throttle" (docs/input.md has the table). With no controller plugged in - or no SDL joystick
// support at all, as on a headless server - it polls nothing and presses nothing.
#include <memory>

#include "engine/input/InputSource.h"

namespace engine {

class GamepadSource : public InputSource {
 public:
  GamepadSource();
  ~GamepadSource() override;
  void Poll(float frameTime) override;
  bool available() const;  // SDL's controller subsystem came up
  int connected() const;   // controllers open now

  // Stick deflection below this reads as 0.
  static constexpr float kDeadZone = 0.2f;
  // Right-stick look speed, in "Mouse X" units at full deflection.
  static constexpr float kLookScale = 1.0f;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
