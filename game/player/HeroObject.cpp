/*
 * Finds the hero by searching upward from a component for a rigid body.
 */
#include "game/player/HeroObject.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

engine::SceneObject& HeroObjectOf(const engine::Component& part) {
  if (auto* body = part.object().GetComponentInParent<engine::RigidBody>()) return body->object();
  return part.object();
}
