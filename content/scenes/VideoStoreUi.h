#pragma once
// The HUD's video store: four offers of coins for reward videos, each with
// its count, its need and its coins, a cancel button and the offline
// notice. Starts hidden; the HUD's "BtnWatchVideoPannel" opens it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class WatchVideoStore;

namespace content {

// mainPannel: the HUD panel the store hides while it shows; gunStore: the
// gun shop panel it returns to (either may be null).
WatchVideoStore& BuildVideoStorePanel(engine::Scene& s, engine::SceneObject& canvas,
                                      engine::SceneObject* mainPannel, engine::SceneObject* gunStore);

}  // namespace content
