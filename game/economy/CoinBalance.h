#pragma once
// The one way the menu's stores change the coin balance: the profile's
// "coins" first (the truth), then the shared working copy, then every coin
// label that shows it (the HUD's, when there is one).
namespace economy {

// Adds delta (negative to spend) and returns the new balance.
int ChangeBalance(int delta);

}  // namespace economy
