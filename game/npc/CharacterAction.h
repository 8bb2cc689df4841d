#pragma once
// The role of a non-player person: how it reacts to the hero's blows and to
// gunfire, and whether it fights back. The numbers are stable: scenes set them.
enum class CharacterAction : int {
  Fighter = 0,
  Runner = 1,
  Shooter = 2,
  PoliceManStatic = 3,
  PoliceMan = 4,
  Other = 5
};
