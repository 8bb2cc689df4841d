#pragma once
// The finish of a chase level: a trigger volume the gameplay controller
// switches on for the current level. The player's car crossing it wins the
// level; the view cuts from the chase camera to the finish's own camera,
// and the finish effect goes off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class GameSuccessPoint : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> MainCamera;       // the gameplay camera, hidden at the finish
  engine::Ref<engine::SceneObject> PointCamera;      // frames the finish, shown at the finish
  engine::Ref<engine::SceneObject> successPartcile;  // optional finish effect
  std::string ObjTag = "vehicle_collider";           // the collider that completes the level

  // The tag, and that the collider belongs to the player's vehicle: every
  // car's hull carries the tag, and a traffic car crossing the line must
  // not win the level. A success after a game over is the HUD's to ignore,
  // which it does by checking game over first.
  void OnTriggerEnter(engine::Collider& other) override;

  // Whether the collider is part of the vehicle the player drives.
  static bool IsPlayersVehicle(const engine::Collider& other);
};
