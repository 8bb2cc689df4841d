#include "engine/input/DefaultActions.h"

#include <algorithm>

namespace engine {
namespace {

using namespace situation;

PadBinding P(const char* situation, const char* control) { return {situation, control}; }

std::vector<ActionDefault> Make() {
  // Keyboard defaults are the keys the game has always used; the pad layout
  // follows the usual console habits: A jumps and confirms, B gets in and
  // backs out, X and Y strike, the right trigger fires and accelerates, the
  // left one brakes, Start pauses.
  const std::vector<std::string> foot = {kOnFoot, kShooting};
  return {
      // Moving on foot (the left stick also feeds the axes directly).
      {"MoveForward",
       {"W", "Up"},
       {P(kOnFoot, "Pad LS Up"), P(kShooting, "Pad LS Up"), P(kOnWall, "Pad LS Up")},
       foot},
      {"MoveBack",
       {"S", "Down"},
       {P(kOnFoot, "Pad LS Down"), P(kShooting, "Pad LS Down"), P(kOnWall, "Pad LS Down")},
       foot},
      {"MoveLeft",
       {"A", "Left"},
       {P(kOnFoot, "Pad LS Left"), P(kShooting, "Pad LS Left"), P(kOnWall, "Pad LS Left")},
       foot},
      {"MoveRight",
       {"D", "Right"},
       {P(kOnFoot, "Pad LS Right"), P(kShooting, "Pad LS Right"), P(kOnWall, "Pad LS Right")},
       foot},
      {"Jump", {"Space"}, {P(kOnFoot, "Pad A"), P(kShooting, "Pad A")}, foot},
      {"Sprint", {"Left Shift"}, {P(kOnFoot, "Pad LB"), P(kShooting, "Pad LB")}, foot},
      {"Crouch", {"C"}, {P(kOnFoot, "Pad L3"), P(kShooting, "Pad L3")}, foot},
      {"Dance", {"K"}, {P(kOnFoot, "Pad R3")}, {kOnFoot}},
      {"LeaveExercise", {"L"}, {P(kOnFoot, "Pad Right")}, {kOnFoot}},
      {"Punch", {"X"}, {P(kOnFoot, "Pad X"), P(kShooting, "Pad X")}, foot},
      {"Kick", {"Z"}, {P(kOnFoot, "Pad Y"), P(kShooting, "Pad Y")}, foot},
      {"Guns", {"B"}, {P(kOnFoot, "Pad Up")}, {kOnFoot}},
      {"Fists", {"T"}, {P(kOnFoot, "Pad Down"), P(kShooting, "Pad Down")}, foot},
      {"Reset", {"R"}, {P(kOnFoot, "Pad Back"), P(kShooting, "Pad Back")}, foot},
      {"GetIn",
       {"F"},
       {P(kOnFoot, "Pad B"), P(kShooting, "Pad B"), P(kDriving, "Pad B")},
       {kOnFoot, kShooting, kDriving}},
      // Guns.
      {"Fire", {"V", "Mouse 0"}, {P(kShooting, "Pad RT")}, {kShooting}},
      {"NextGun", {"Q"}, {P(kShooting, "Pad RB")}, {kShooting}},
      // Rope and magic.
      {"Rope", {"Q"}, {P(kOnFoot, "Pad RB"), P(kOnWall, "Pad RB")}, {kOnFoot, kOnWall}},
      {"JumpToGround", {"J"}, {P(kOnWall, "Pad B")}, {kOnWall}},
      {"MoveUp", {"E"}, {P(kOnWall, "Pad A")}, {kOnWall}},
      {"MagicArea", {"P"}, {P(kOnFoot, "Pad LT"), P(kOnWall, "Pad LT")}, {kOnFoot, kOnWall}},
      {"MagicThrow", {"O"}, {P(kOnFoot, "Pad RT"), P(kOnWall, "Pad RT")}, {kOnFoot, kOnWall}},
      // Driving (the left stick steers and the triggers also feed the axes).
      {"Accelerate", {"W", "Up"}, {P(kDriving, "Pad RT")}, {kDriving}},
      {"Brake", {"S", "Down"}, {P(kDriving, "Pad LT")}, {kDriving}},
      {"SteerLeft", {"A", "Left"}, {P(kDriving, "Pad LS Left"), P(kDriving, "Pad Left")}, {kDriving}},
      {"SteerRight", {"D", "Right"}, {P(kDriving, "Pad LS Right"), P(kDriving, "Pad Right")}, {kDriving}},
      {"Handbrake", {"Space"}, {P(kDriving, "Pad X")}, {kDriving}},
      {"PowerShift", {"Left Shift"}, {P(kDriving, "Pad A")}, {kDriving}},
      {"CameraView", {"C"}, {P(kDriving, "Pad Y")}, {kDriving}},
      {"Horn", {"H"}, {P(kDriving, "Pad L3")}, {kDriving}},
      // Menus and the shell.
      {"Pause", {"Escape"}, {P("", "Pad Start")}, {kOnFoot, kShooting, kDriving, kOnWall}},
      {"Submit", {"Return", "Keypad Enter", "Space"}, {P("", "Pad A")}, {kMenu}},
      {"Cancel", {"Escape"}, {P("", "Pad B")}, {kMenu}},
      {"UiUp", {"Up"}, {P("", "Pad Up"), P(kMenu, "Pad LS Up")}, {kMenu}},
      {"UiDown", {"Down"}, {P("", "Pad Down"), P(kMenu, "Pad LS Down")}, {kMenu}},
      {"UiLeft", {"Left"}, {P("", "Pad Left"), P(kMenu, "Pad LS Left")}, {kMenu}},
      {"UiRight", {"Right"}, {P("", "Pad Right"), P(kMenu, "Pad LS Right")}, {kMenu}},
      {"Screenshot", {"F12"}, {}, {}},
      {"Overlay", {"F3"}, {}, {}},
      // Not for players: the test shooter and the city viewer's viewpoints.
      {"TestShot", {"F"}, {}, {}, false},
      {"NextView", {"Tab"}, {}, {}, false},
      {"Help", {"F1"}, {}, {}, false},
      {"View1", {"1"}, {}, {}, false},
      {"View2", {"2"}, {}, {}, false},
      {"View3", {"3"}, {}, {}, false},
      {"View4", {"4"}, {}, {}, false},
      {"View5", {"5"}, {}, {}, false},
      {"View6", {"6"}, {}, {}, false},
      {"View7", {"7"}, {}, {}, false},
      {"View8", {"8"}, {}, {}, false},
      {"View9", {"9"}, {}, {}, false},
      // The classic set, for anything that asks for it by its old names.
      {"Fire2", {"Mouse 1"}, {P(kShooting, "Pad LT")}, {}, false},
      {"Fire3", {"Mouse 2"}, {}, {}, false},
  };
}

}  // namespace

const std::vector<ActionDefault>& DefaultActions() {
  static const std::vector<ActionDefault> table = Make();
  return table;
}

const ActionDefault* FindDefaultAction(const std::string& name) {
  for (const auto& a : DefaultActions())
    if (a.name == name) return &a;
  return nullptr;
}

const std::vector<std::pair<std::string, std::string>>& DefaultActionAliases() {
  // The touch controls' own button names, and the old names code and
  // scripts may still use.
  static const std::vector<std::pair<std::string, std::string>> aliases = {
      {"Fire1", "Fire"},
      {"Run", "Sprint"},
      {"punch", "Punch"},
      {"kick", "Kick"},
      {"switchGun", "NextGun"},
      {"SwichControlShoot", "Guns"},
      {"SwichControlFight", "Fists"},
      {"ExerciseExit", "LeaveExercise"},
  };
  return aliases;
}

const std::vector<std::string>& PadControlNames() {
  static const std::vector<std::string> names = {
      "Pad A",    "Pad B",     "Pad X",     "Pad Y",       "Pad Back",    "Pad Start",    "Pad LB",
      "Pad RB",   "Pad LT",    "Pad RT",    "Pad L3",      "Pad R3",      "Pad Up",       "Pad Down",
      "Pad Left", "Pad Right", "Pad LS Up", "Pad LS Down", "Pad LS Left", "Pad LS Right",
  };
  return names;
}

bool IsPadControl(const std::string& name) {
  const auto& n = PadControlNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

}  // namespace engine
