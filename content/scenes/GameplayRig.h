#pragma once
// What every gameplay scene carries besides its level: the sun, the camera
// rig, the HUD canvas, the sound manager and the controller with the
// player's cars and the shooting hero's template. The camera and the
// canvas start switched off; the controller's set-up switches them on.
namespace engine {
class Scene;
}
class GameController;

namespace content {

GameController& BuildGameplayRig(engine::Scene& s);

}  // namespace content
