/*
 * Turns one bullet hit into lost health by climbing from the struck object to a tagged ancestor.
 * The hero is tested first and ends the call, then vehicles; a hit on anything else changes
 * nothing. Damage lands in the shared playerHealth or in the vehicle's StatusInGame.
 */
#include "kits/weapons/BulletDamage.h"

#include "engine/core/SceneObject.h"
#include "game/core/SharedState.h"

namespace kits {

namespace {

// The tag may sit on a child collider of the vehicle or hero; the record
// that counts is the nearest tagged ancestor.
engine::SceneObject* TaggedSelfOrParent(engine::SceneObject& o, std::string_view tag) {
  for (engine::Transform* t = &o.transform(); t; t = t->parent())
    if (t->object().CompareTag(tag)) return &t->object();
  return nullptr;
}

StatusInGame* StatusOf(engine::SceneObject& o) {
  for (engine::Transform* t = &o.transform(); t; t = t->parent())
    if (auto* s = t->object().GetComponent<StatusInGame>()) return s;
  return nullptr;
}

}  // namespace

void BulletDamage::Apply(engine::SceneObject& hit, const EffectPrefab& hitEffect) {
  if (engine::SceneObject* hero = TaggedSelfOrParent(hit, "Player")) {
    GlobalConstant::playerHealth -= GlobalConstant::HpDecRatioPlayer;
    EffectPool* pool = EffectPool::Instance();
    // The damage is already taken off here, so the bullet that brings health to zero or below
    // spawns no effect.
    if (GlobalConstant::playerHealth > 0 && pool && hero->transform().childCount() > 0) {
      engine::Transform& first = hero->transform().GetChild(0);
      pool->Spawn(hitEffect, first.position(), first.rotation(), 1.f, &first);
    }
    return;
  }
  if (engine::SceneObject* vehicle = TaggedSelfOrParent(hit, "Vehicle")) {
    // Calling an empty std::function throws, so an unset isBike is tested first and the vehicle
    // falls through to its own hit points.
    if (isBike && isBike(*vehicle)) {
      GlobalConstant::playerHealth -= kBikeHitDamage;
    } else if (StatusInGame* status = StatusOf(*vehicle)) {
      status->hp -= GlobalConstant::HpDecRatioEnemy;
    }
  }
}

}  // namespace kits
