#pragma once
// The open world's tutorial: the dialogue box and the white fader on the
// HUD canvas, and the chain of guide points through the city - the first
// point by the hero's start, the gym with its three machines, the dance
// club, the house, the car showroom, the taxi fare (pick-up and drop-off)
// and the weapon pick-up - each with its marker and its minimap icon.
//
// The fare waits for the start car from the first frame, so a player who
// jumps straight into the car can drive it before the chain gets there;
// the chain's arrow then skips the stops he has done.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GameController;

namespace content {

struct BuiltCity;
struct CityLayout;

// Call once the city, the start car and the parked cars stand in the scene
// (the handler's vehicleFirst is read); startCar may be null (no fare then).
void AddOpenWorldGuide(engine::Scene& s, const CityLayout& layout, const BuiltCity& city, GameController& gc,
                       engine::SceneObject* startCar);

}  // namespace content
