#pragma once
// The gun shop's panel, "GunShopPannel": laid over the shop camera's view,
// with the item's name and picture, the balance and ammunition, the browse
// arrows, the price and buy button, the video offer, the coins-short notice
// and the close. The Store sits on the panel; the open world hands it the
// turntable, its models and the cameras (content/scenes/OpenWorldShops).
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GameUI;
class Store;

namespace content {

Store& BuildGunShopPanel(engine::Scene& s, engine::SceneObject& canvas, GameUI& hud);

}  // namespace content
