#pragma once
// The game's named actions and what presses them out of the box. Every
// input the game reads is one of these (or an axis built from them), so a
// player can rebind any of it and a gamepad reaches all of it.
//
// Keys and mouse buttons press an action wherever the player is. A pad has
// too few buttons for that, so its bindings hold in a situation: A jumps on
// foot and boosts in a car. Situations are plain names the game sets each
// frame (Input::SetSituation); "" in a pad binding means every situation.
#include <string>
#include <vector>

namespace engine {

namespace situation {
inline constexpr const char* kOnFoot = "OnFoot";
inline constexpr const char* kShooting = "Shooting";
inline constexpr const char* kDriving = "Driving";
inline constexpr const char* kOnWall = "OnWall";
// A panel or dialogue has the player's attention: only the interface's own
// actions (and those bound in every situation) are pressed by the pad.
inline constexpr const char* kMenu = "Menu";
}  // namespace situation

struct PadBinding {
  std::string situation;  // "" = every situation
  std::string control;    // "Pad A", "Pad RT", "Pad LS Up", ...
  bool operator==(const PadBinding&) const = default;
};

struct ActionDefault {
  std::string name;
  std::vector<std::string> keys;  // keyboard keys and "Mouse 0" .. "Mouse 2"
  std::vector<PadBinding> pad;
  // The situations the action belongs to (where a player would look for
  // it); empty for actions of the desktop shell (screenshot, overlay).
  std::vector<std::string> situations;
  // Shown in the settings panel for rebinding.
  bool listed = true;
};

// In the order the settings panel lists them.
const std::vector<ActionDefault>& DefaultActions();
const ActionDefault* FindDefaultAction(const std::string& name);

// Second names the touch controls use for some actions ("punch" is
// "Punch"): pairs of {alias, action}.
const std::vector<std::pair<std::string, std::string>>& DefaultActionAliases();

// Every pad control the gamepad source presses, as key names.
const std::vector<std::string>& PadControlNames();
bool IsPadControl(const std::string& name);

}  // namespace engine
