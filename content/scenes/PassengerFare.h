#pragma once
// The open world's tutorial fare: a man waiting on the sidewalk a short way
// down the start car's street, and where he wants to go further along it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// Placed along the start car's heading; returns the waiting passenger.
engine::SceneObject& PlacePassengerFare(engine::Scene& s, const engine::SceneObject& startCar);

}  // namespace content
