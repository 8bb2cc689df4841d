#pragma once
// The game's fields on the headless status line: mode, level, coins and
// where the player's root stands.
namespace app {

// Adds mode=, level=, coins= and pos=x,y,z (or "-" without a player); call
// once, each call adds the four fields again.
void AddGameStatusFields();

}  // namespace app
