#pragma once
// The game's fields on the headless status line: mode, level, coins and
// where the player's root stands; the hero's health, stamina, ammunition,
// whether the shoot controls are on and his animator's state.
namespace app {

// Adds mode=, level=, coins=, pos=x,y,z (or "-" without a player), hp=,
// stamina=, ammo=, shoot=0/1, anim=State (spaces as _, "-" without a
// player), end=, kills=, rank=, panel= (the menu's top-most screen, or the
// HUD's open overlay or end panel), timer= (the shooting clock, mm:ss),
// rope= (free, launch, flight, wall, pull) and walker= (the wall walker's
// position/up, "-" without one); call once, each call adds the fields again.
void AddGameStatusFields();

}  // namespace app
