/*
 * Connects a collider to its scene's PhysicsWorld. Enabling adds it, and disabling or destroying
 * it takes it out again. Changes made while world_ is null are only stored, and the others are
 * also reported to the world.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this, false);
}

RigidBody* Collider::attachedRigidbody() const {
  return object().GetComponentInParent<RigidBody>();
}

void Collider::OnEnable() { scene().System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this, true);
}

void Collider::SetTrigger(bool trigger) {
  // An unchanged value returns early, so setting the same state every frame does not mark the
  // collider dirty.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (world_) world_->MarkDirty(*this);
}

void Collider::SetTriggerLayers(uint32_t mask) {
  if (mask == triggerLayers_) return;
  triggerLayers_ = mask;
  if (world_) world_->TriggerLayersChanged(*this);
}

void Collider::Refresh() {
  if (world_) world_->MarkDirty(*this);
}

void Collider::GetBounds(vec3& min, vec3& max) const {
  vec3 lo, hi;
  LocalBounds(lo, hi);
  Mathf::TransformBounds(transform().localToWorldMatrix(), lo, hi, min, max);
}

}  // namespace engine
