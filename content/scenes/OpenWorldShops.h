#pragma once
// The open world's shops: the gun shop's turntable, models and camera,
// handed to the HUD's gun shop panel, and the showroom's vehicles for sale
// with their buy points and the garage controller the guide calls.
namespace engine {
class Scene;
}
class GameController;

namespace content {

struct BuiltCity;

void PlaceOpenWorldShops(engine::Scene& s, const BuiltCity& city, GameController& gc);

}  // namespace content
