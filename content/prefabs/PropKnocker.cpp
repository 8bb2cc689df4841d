#include "content/prefabs/PropKnocker.h"

#include "content/city/CityBuild.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicles/PropsFallControl.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleRecipe.h"

namespace content {

void AddPropKnocker(engine::Scene& s, const kits::VehicleParts& car) {
  if (!car.root) return;
  auto& knocker = s.CreateObject("Prop Knocker", &car.root->transform());
  // Off the layers the game's rays look at, like the other triggers.
  knocker.SetLayer(2);
  auto& trigger = knocker.AddComponent<engine::BoxCollider>();
  trigger.SetTrigger(true);
  // It is there for the street's props alone: the road under the car, the
  // people it passes and other cars' triggers are nothing to it, and would
  // only be pairs for the physics to test every step.
  trigger.SetTriggerLayers(1u << CityBuildOptions{}.propLayer);
  // The hull's own box, a little longer and wider: it reaches a prop as the
  // bumper does. Its floor is the hull's, clear of the road.
  const float hullCentre = car.ai ? car.ai->sensorOrigin.y : car.size.y * 0.5f;
  trigger.size = engine::vec3(car.size.x + 0.3f, car.size.y, car.size.z + 0.5f);
  trigger.center = engine::vec3(0.f, hullCentre, 0.f);
  knocker.AddComponent<PropsFallControl>();
}

}  // namespace content
