#pragma once
// The open world's tutorial fare: a man waiting on the sidewalk a short way
// down the start car's street, and where he wants to go further along it.
// The guide points at both ends (content/scenes/OpenWorldGuide.cpp) run the
// errand.
#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class AIPassenger;

namespace content {

struct PassengerFarePlaces {
  engine::SceneObject* man = nullptr;
  AIPassenger* fare = nullptr;
  engine::vec3 pickUp{0.f}, dropOff{0.f};
  engine::vec3 ahead{0, 0, 1};     // the start car's way down the street
  engine::quat facing{1, 0, 0, 0};  // the stops face along it
  // Long and wide: a stop catches the car whether it keeps to the kerb or
  // has wandered a lane out.
  engine::vec3 stopSize{9.f, 4.f, 10.f};
};

// Placed along the start car's heading: the waiting passenger, switched off
// until the pick-up switches him on, and where the two stops go.
PassengerFarePlaces PlacePassengerFare(engine::Scene& s, const engine::SceneObject& startCar);

}  // namespace content
