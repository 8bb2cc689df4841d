#pragma once
// The HUD's in-game store panel, "gameplayStore": ammunition packs, the
// three health refills and the quick one, the hero's outfit, the notices,
// and the close button. Opened by the play panel's cart button and by the
// pause panel's store button; it pauses the game while it shows.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GameUI;

namespace content {

// Ammunition packs: cartridges and price, in button order.
struct AmmoPack {
  int bullets;
  int price;
};
inline constexpr AmmoPack kAmmoPacks[] = {{50, 100}, {150, 250}, {400, 600}};

void BuildGamePlayStore(engine::Scene& s, engine::SceneObject& canvas, GameUI& hud);

}  // namespace content
