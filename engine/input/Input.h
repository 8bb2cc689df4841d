#pragma once
// What the player presses, as every component reads it. Keys are named by
// their SDL key names ("W", "Left Shift", "Space", "Escape", "F12"); virtual
// buttons and axes by their game names ("Jump", "Fire1", "Horizontal",
// "Mouse X"). Everything that presses - SDL events, an input script, a test,
// the autoplay bot - goes through the same Feed calls, so scripted input is
// indistinguishable from a player's.
//
// Presses fed between two frames take effect at the start of the next
// frame: "pressed this frame" is then true for that whole frame, fixed
// steps included, and false again on the frame after.
#include <string>
#include <string_view>

#include "engine/core/Mathf.h"

namespace engine {

class Input {
 public:
  // --- reading ------------------------------------------------------------
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  // Virtual buttons ("Jump", "Fire1", ...): any key bound to them, or a
  // direct press of the button's own name (touch controls, gamepads, scripts).
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  // Smoothed toward the target value; GetAxisRaw gives the target itself.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // Window pixels, origin at the top-left corner.
  static vec2 mousePosition();
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // --- feeding ------------------------------------------------------------
  static void FeedKey(std::string_view key, bool down);
  static void FeedMouseMove(vec2 position, vec2 delta);
  static void FeedMouseButton(int button, bool down);
  // An axis value pressed directly (a gamepad stick, a script, the bot);
  // it holds until fed again.
  static void FeedAxis(std::string_view name, float value);

  // Start of a frame: apply what was fed since the last one.
  static void BeginFrame(float unscaledDeltaTime);
  // Forget everything (tests, focus loss).
  static void Reset();
};

}  // namespace engine
