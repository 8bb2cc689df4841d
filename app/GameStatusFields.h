#pragma once
// The game's fields on the headless status line: mode, level, coins and
// where the player's root stands.
namespace app {

// Adds mode=, level=, coins= and pos=x,y,z (or "-" without a player) once
// per process; a second call adds nothing.
void AddGameStatusFields();

}  // namespace app
