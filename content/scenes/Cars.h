#pragma once
// The cars the player drives, and the ramp levels' monster trucks and
// novelty vehicles, as templates. Each is the vehicle kit's drivable car
// (parked, engine on) in its own colour and chassis, with its camera view
// settings.
#include <vector>

#include "game/core/Prefab.h"

namespace content {

// Indexed by the profile's selected vehicle.
std::vector<Prefab> PlayerCars();
std::vector<Prefab> MonsterTrucks();
std::vector<Prefab> NoveltyVehicles();
// The same template with a race tracker on the car.
Prefab WithRaceTracker(Prefab car, bool isPlayer);

}  // namespace content
