#pragma once
// The HUD every gameplay scene carries, laid out on the scene's HUD canvas
// as an editor would: the play panel (bars, counters, buttons, minimap,
// vehicle dial), the overlays (pause, help, big map, out of ammunition,
// store, achievements, gun shop), the end panels and the loading bar, all
// named after GameUI's fields and wired to it. Buttons carry the names of
// GameUI's button table.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GameController;
class GameUI;

namespace content {

// Adds GameUI and everything it shows under canvas (an object with a
// ui::Canvas). The canvas stays as the caller left it (the gameplay rig
// keeps it switched off until the level's set-up).
GameUI& BuildHud(engine::Scene& s, engine::SceneObject& canvas);

// The shooting levels' part of the HUD: kills against the level's target
// and the level's clock (a TimerCountDown). Only the shooting scene, whose
// levels are timed, carries it.
void AddShootingHud(engine::Scene& s, GameController& gc);

}  // namespace content
