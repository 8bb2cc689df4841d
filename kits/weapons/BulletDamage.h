#pragma once
// What one bullet does to what it hits. The hero's collision body (tag
// "Player") loses HpDecRatioPlayer; a vehicle (tag "Vehicle") that is a bike
// costs the hero, who rides it, kBikeHitDamage; any other vehicle loses
// HpDecRatioEnemy from its StatusInGame. People are not hurt by the bullet
// itself: the player camera's crosshair ray kills them, and enemy gunfire
// only ever aims at the hero.
#include <functional>

#include "kits/weapons/EffectPool.h"

namespace engine {
class SceneObject;
}

namespace kits {

inline constexpr float kBikeHitDamage = 5.f;

struct BulletDamage {
  // Whether a "Vehicle" object is a bike. The vehicle kit's record knows;
  // the game sets this when it wires the kits together. Unset: no bikes.
  static inline std::function<bool(const engine::SceneObject&)> isBike;

  // Applies one bullet to the object hit. hitEffect is spawned on the
  // hero's first child for a second while he still lives.
  static void Apply(engine::SceneObject& hit, const EffectPrefab& hitEffect);
};

}  // namespace kits
