#pragma once
// What the player presses, as every component reads it. Keys are named by
// their SDL key names ("W", "Left Shift", "Space", "Escape", "F12"); virtual
// buttons and axes by their game names ("Jump", "Fire1", "Horizontal",
// "Mouse X"). Everything that presses - SDL events, an input script, a test,
// the autoplay bot, a gamepad - goes through the same Feed calls, so scripted
// input is indistinguishable from a player's.
//
// Presses fed between two frames take effect at the start of the next
// frame: "pressed this frame" is then true for that whole frame and false
// again on the frame after. Physics steps read edges since the previous
// step instead (see EndFixedStep). docs/input.md lists every name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/input/DefaultActions.h"
#include "engine/input/InputEvent.h"

namespace engine {

// How a digital axis glides toward the keys' target, per second of real time.
struct AxisSettings {
  float sensitivity = 3.f;  // speed toward a held direction
  float gravity = 3.f;      // speed back to 0 once released
  bool snap = true;         // reversing jumps to 0 first instead of gliding through it
};

// Who owns the mouse pointer. Captured: it is hidden and its motion turns
// the view. Free: it moves over the interface and turns nothing. Unmanaged
// (tests, before the program decides): its motion turns the view.
enum class PointerMode { Unmanaged, Captured, Free };

class Input {
 public:
  // --- reading ------------------------------------------------------------
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  // The keys and pad controls that went down this frame, in name order
  // (what a rebinding listens for); virtual button names are left out.
  static std::vector<std::string> KeysPressedThisFrame();
  // Virtual buttons ("Jump", "Fire1", ...): any key bound to them, or a
  // direct press of the button's own name (touch controls, gamepads, scripts).
  // A name with no binding reads as the key of that name.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  // Smoothed toward the target value; GetAxisRaw gives the target itself.
  // Analog values (gamepad sticks, fed axes) are not smoothed; the keys win
  // while any of an axis' keys is held.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // Window pixels, origin at the top-left corner.
  static vec2 mousePosition();
  // The pointer's raw motion this frame, in pixels (y down), whoever owns it.
  static vec2 mouseDelta();
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  // Where the pointer was when the button last went down (a press and a
  // drag fed in the same gap between frames keep their order this way).
  static vec2 mousePressPosition(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // --- feeding ------------------------------------------------------------
  static void FeedKey(std::string_view key, bool down);
  static void FeedMouseMove(vec2 position, vec2 delta);
  static void FeedMouseButton(int button, bool down);
  // An axis value pressed directly (a gamepad stick, a script, the bot);
  // it holds until fed again.
  static void FeedAxis(std::string_view name, float value);

  // Hears every feed above as it comes, and what the window reports besides
  // (focus, wheel, size) through Notify: a recording of the run's input.
  using Listener = std::function<void(const InputEvent&)>;
  static void SetListener(Listener listener);
  static void Notify(const InputEvent& e);

  // --- configuration ------------------------------------------------------
  // Keys bound to a virtual button; mouse buttons are "Mouse 0" .. "Mouse 2".
  // Replaces the button's bindings (a new name makes a new button).
  static void BindButton(std::string_view name, std::vector<std::string> keys);
  static std::vector<std::string> ButtonKeys(std::string_view name);
  static std::vector<std::string> ButtonNames();
  static bool IsButton(std::string_view name);
  // Actions (docs/input.md): virtual buttons with pad bindings per
  // situation. The table's names in its order, for the settings panel.
  static std::vector<std::string> ActionNames();
  static void BindPad(std::string_view name, std::vector<PadBinding> pad);
  static std::vector<PadBinding> PadBindings(std::string_view name);
  // What the player is doing ("OnFoot", "Driving", ...), set by the game;
  // the next frame's pad bindings follow it.
  static void SetSituation(std::string_view situation);
  static const std::string& situation();
  // Keys, pad bindings and look settings back to the defaults; what is
  // held stays held.
  static void ResetBindings();
  // Mouse look: pixels of motion are scaled by the sensitivity; invert-Y
  // flips "Mouse Y" (pad look included).
  static void SetLookSettings(float sensitivity, bool invertY);
  static float lookSensitivity();
  static bool invertY();
  // Whether the window has the keyboard focus (the window and replays tell);
  // without it the pointer is never captured.
  static void SetFocused(bool focused);
  static bool focused();
  // The pointer's owner, set each frame by the program (see PointerMode).
  static void SetPointerMode(PointerMode mode);
  static PointerMode pointerMode();
  // Whether a screen point is on the interface: a mouse press landing there
  // while the pointer is not captured presses no action (a click on a
  // button never fires a gun). Installed by the interface service.
  static void SetInterfaceHitTest(std::function<bool(vec2)> onInterface);

  static void SetAxisSettings(std::string_view axis, AxisSettings settings);
  static AxisSettings GetAxisSettings(std::string_view axis);

  // After each physics step: the presses and releases it could read are
  // spent. Inside a physics step the "down"/"up" reads answer whether the
  // edge happened since the previous step, so a press on a frame that ran
  // no step is seen by the next one, and only once.
  static void EndFixedStep();

  // Start of a frame: apply what was fed since the last one, and glide the
  // smoothed axes by unscaledDeltaTime (they keep working while paused).
  static void BeginFrame(float unscaledDeltaTime);
  // Lets go of every key, mouse button and fed axis as of the next frame,
  // which then reads them as released (focus loss: the window no longer
  // hears the key-up). Bindings stay.
  static void ReleaseAll();
  // Forget everything, bindings back to their defaults (tests).
  static void Reset();
};

}  // namespace engine
