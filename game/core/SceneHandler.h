#pragma once
// A world-section trigger: when the player (on foot or driving) enters it,
// the section ahead comes on, the one behind goes off, the next trigger is
// armed and this one disappears, so it fires once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "kits/vehicles/VehicleAI.h"

class SceneHandler : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> activePart;
  engine::Ref<engine::SceneObject> deactivePart;
  engine::Ref<engine::SceneObject> nextPoint;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<kits::VehicleAI> aiVehicle;  // of the last collider that entered
};
