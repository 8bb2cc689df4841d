#pragma once
// Who has a vehicle right now. The number values are part of the game's
// shared vocabulary (triggers and pursuits test for Player = 3).
namespace kits {

enum class VehicleStatus : int { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3, ChasePlayer = 4 };

}  // namespace kits
