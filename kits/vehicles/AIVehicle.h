#pragma once
// The per-vehicle AI component, reduced to the status the scene-flow
// triggers read. The vehicle kit's full component (drive, traffic path,
// damage) replaces this header; the field name and type stay.
#include "engine/core/Component.h"
#include "kits/vehicles/VehicleStatus.h"

namespace kits {

class AIVehicle : public engine::Component {
 public:
  VehicleStatus status = VehicleStatus::EmptyOff;
};

}  // namespace kits
