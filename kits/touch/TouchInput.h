#pragma once
// Named buttons and axes over every enabled touch controller, in the manner
// of a cross-platform input manager: GetButton("Jump") is true while a
// reporting zone named "Jump" is held - or, with the keyboard fallback on,
// while the real keyboard holds it through engine::Input.
#include <string_view>
#include <vector>

namespace kits {

class TouchController;

class TouchInput {
 public:
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  // Sum of the reporting sticks that drive the axis, clamped to -1 .. 1;
  // the keyboard's axis when no stick is deflected and the fallback is on.
  static float GetAxis(std::string_view name);

  // On by default, so a desktop player in the touch scheme still has keys.
  // Keys only: the mouse is the finger, so neither a button's mouse binding
  // ("Fire1" on Mouse 0) nor the "Mouse X" / "Mouse Y" motion falls through.
  static void SetKeyboardFallback(bool on);
  static bool keyboardFallback();
  // Fallback back on (tests).
  static void Reset();

  // The enabled controllers, for drawing.
  static const std::vector<TouchController*>& Controllers();

 private:
  friend class TouchController;
  static void Register(TouchController* c);
  static void Unregister(TouchController* c);
};

}  // namespace kits
