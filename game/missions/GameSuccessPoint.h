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

  // Only the tag is tested: a success after a game over is the HUD's to
  // ignore, which it does by checking game over first.
  void OnTriggerEnter(engine::Collider& other) override;
};
