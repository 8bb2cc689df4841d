/*
 * Turns a touched prop into a physics body and schedules its removal.
 */
#include "game/vehicles/PropsFallControl.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

void PropsFallControl::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& prop = other.object();
  if (!prop.CompareTag(PorpsTag) || prop.isDestroying()) return;
  // A prop that already has a body keeps it and its settings.
  if (!prop.GetComponent<engine::RigidBody>()) prop.AddComponent<engine::RigidBody>();
  scene().Destroy(prop, 5.f);
}
