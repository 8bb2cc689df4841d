#pragma once
// What makes a kit vehicle one of the city's: its handles, doors and seats
// for the hero and a passenger, a seated driver or rider, door sounds, hit
// points, smoke, flames, the wreck it leaves and the camera that watches
// the wreck.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// Loose objects with a body of their own, cars among them: what the hero's
// rope pulls. A car and its hull both sit on it, so a ray that meets the
// hull answers for the car.
inline constexpr int kLooseObjectLayer = 16;

struct CarFitting {
  float hitPoints = 1300.f;  // traffic; the player's garage cars take less
  bool withDriver = true;
  bool taxi = false;
  bool van = false;
};

// On a car built by kits::BuildVehicle: the loose objects' layer,
// CarComponents (completed), the passenger side, the driver, VehicleDamage
// and its effects.
void FitCar(engine::Scene& s, engine::SceneObject& car, const CarFitting& fit);
// On a bike built by kits::BuildVehicle: BikeComponents, the shot-rider
// seam and, when withRider, a rider on the seat.
void FitBike(engine::Scene& s, engine::SceneObject& bike, bool withRider);

// A person sitting in a vehicle: no behaviour, a body that falls as a rag
// doll once it is let go.
engine::SceneObject& SeatedPerson(engine::Scene& s, engine::SceneObject& seat, const char* name);

}  // namespace content
