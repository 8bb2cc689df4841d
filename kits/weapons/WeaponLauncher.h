#pragma once
// One gun: its magazine, reload and rate of fire, and the bullets it sends
// as ray casts. The hero's launchers (belongsToNpc false) are bound to the
// shared game state: every shot takes one bullet from ammoCount, raises the
// gunfire alarm (runOnFire) and tells the crosshair ray (isFireing); an
// empty stock raises isAmmoOut; a reload shows in isReloadingTime. A
// non-player character's launcher keeps its own magazine and touches none
// of that.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/weapons/EffectPool.h"

namespace engine {
class Transform;
class SceneObject;
}  // namespace engine

namespace kits {

class WeaponLauncher : public engine::Component {
 public:
  // Per-gun settings (scene values).
  int magazineSize = 12;
  float reloadTime = 1.5f;        // seconds
  float timeBetweenShots = 0.15f;  // seconds, minimum
  bool isPistol = false;
  bool belongsToNpc = false;
  bool unlimitedAmmo = false;  // magazine and stock never run down

  // Ballistics: each shot casts bulletsPerShot rays from the muzzle along
  // its forward axis, each turned off-axis by up to spreadDegrees.
  int bulletsPerShot = 1;
  float spreadDegrees = 1.0f;
  float range = 120.f;
  // Leave the shooter's own layer out, or its bullets start inside itself.
  uint32_t layerMask = ~0u;
  engine::Ref<engine::Transform> muzzle;       // this object's transform when unset
  engine::Ref<engine::Transform> shellPort;    // muzzle when unset

  // What a non-player shooter aims at (the hero); its blood effect shows
  // there with every shot while the hero lives on foot or on a bike.
  engine::Ref<engine::SceneObject> target;

  // Effects (any may be left empty) and their lifetimes.
  EffectPrefab hitEffect;
  EffectPrefab muzzleEffect;
  EffectPrefab shellEffect;
  EffectPrefab bloodEffect;
  float hitEffectLifetime = 1.f;
  float muzzleEffectLifetime = 0.1f;
  float shellLifetime = 1.f;

  engine::AudioClipPtr shotSound;
  engine::AudioClipPtr reloadingSound;
  engine::AudioClipPtr reloadedSound;

  // The stock effects and sounds (WeaponEffects.h) in every slot.
  void UseStockEffects();

  void Awake() override;
  void Update() override;  // the reload

  // Asked to fire (every frame while fire is held, or by an AI). Returns
  // whether a shot left the gun.
  bool Fire();

  int magazine() const { return magazine_; }
  bool isReloading() const { return reloading_; }
  int shotsFired() const { return shotsFired_; }
  // Refills the magazine at once (a new level, a gun shop).
  void FillMagazine();

 private:
  bool MayShootNow() const;
  void Shoot();
  void PlaySound(const engine::AudioClipPtr& clip);

  int magazine_ = 0;
  bool reloading_ = false;
  float reloadLeft_ = 0.f;
  float lastShotTime_ = -1e9f;
  int shotsFired_ = 0;
};

}  // namespace kits
