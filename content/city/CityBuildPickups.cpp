// The layout's health bags and money, as the pick-up prefabs the hero's
// health component reacts to. They stand outside the environment root, as
// the markers do: their small drawn parts have no collider each, and the
// renderers under the root are switched on and off through their colliders.
#include "content/city/CityBuildKit.h"
#include "content/prefabs/Pickups.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace content::citybuild {

void BuildPickups(Kit& kit, BuiltCity& out) {
  if (kit.city.pickups.empty()) return;
  auto& group = kit.Group("Pickups", nullptr);
  const Prefab bag = HealthBagPrefab(), money = MoneyPrefab();
  for (const Pickup& p : kit.city.pickups) {
    const Prefab& prefab = p.kind == PickupKind::HealthBag ? bag : money;
    engine::SceneObject* made = prefab.Instantiate(kit.scene, p.position, engine::quat(1, 0, 0, 0));
    if (!made) continue;
    // Off the layers the game's rays look at, like the other triggers.
    made->SetLayer(kit.options.triggerLayer);
    made->transform().SetParent(&group.transform());
    out.pickups.push_back(*made);
  }
}

}  // namespace content::citybuild
