#pragma once
// The player's bindings and look settings, kept in controls.ini under the
// config folder and applied to Input. The program chooses the file at start
// (Use); every change made here reaches Input at once and is written back.
//
//   [keys]                  action = key, key        (empty: no key)
//   Fire = V, Mouse 0
//   [pad]                   action = situation:control, control (no situation: everywhere)
//   Fire = Shooting:Pad RT
//   [mouse]
//   sensitivity = 1
//   invertY = false
//
// An action missing from the file keeps its default. A line that names an
// unknown action or control, or a value that does not read, is reported
// once and the default stays for that action.
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/ConfigFile.h"

namespace engine {

class Controls {
 public:
  // Reads the file at `path` (empty: defaults in memory, nothing written)
  // and applies it to Input over the defaults.
  static void Use(const std::string& path);
  // Defaults in memory: what headless runs, scripts and tests play with.
  static void UseDefaults();
  static const ConfigFile& file();

  // The action's keyboard keys become `key` (a mouse binding such as the
  // left button on "Fire" stays); a pad control replaces the action's pad
  // controls in each situation it has one (or binds it everywhere).
  // False for an unknown action or control.
  static bool Rebind(std::string_view action, std::string_view control);
  // Every binding and the look settings back to the defaults.
  static void ResetToDefaults();
  static void SetLook(float sensitivity, bool invertY);

  // Look sensitivity is kept within this range (a typo of 100 would make
  // the game unplayable).
  static constexpr float kMinSensitivity = 0.1f;
  static constexpr float kMaxSensitivity = 5.f;

  // What the settings panel shows for an action: "V, Mouse 0" and
  // "Pad RT"; "-" when nothing is bound.
  static std::string KeysText(std::string_view action);
  static std::string PadText(std::string_view action);

 private:
  static void Apply();
  static void StoreAction(const std::string& action);
  static void StoreLook();
};

}  // namespace engine
