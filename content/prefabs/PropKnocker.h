#pragma once
// What a car carries so the street props it runs into fall over: a trigger
// round its hull with the falling-props rule on it.
namespace engine {
class Scene;
}
namespace kits {
struct VehicleParts;
}

namespace content {

void AddPropKnocker(engine::Scene& s, const kits::VehicleParts& car);

}  // namespace content
