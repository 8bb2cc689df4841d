#pragma once
// Who, if anyone, is in a vehicle. The numbers are stable: the game stores
// and compares them.
namespace kits {

enum class VehicleStatus : int { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3, ChasePlayer = 4 };

}  // namespace kits
