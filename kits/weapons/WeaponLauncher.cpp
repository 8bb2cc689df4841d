#include "kits/weapons/WeaponLauncher.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/SharedState.h"
#include "kits/weapons/BulletDamage.h"
#include "kits/weapons/WeaponEffects.h"

namespace kits {

void WeaponLauncher::UseStockEffects() {
  hitEffect = SparksPrefab();
  muzzleEffect = MuzzleFlashPrefab();
  shellEffect = ShellPrefab();
  bloodEffect = BloodPrefab();
  shotSound = ShotClip();
  reloadingSound = ReloadingClip();
  reloadedSound = ReloadedClip();
}

void WeaponLauncher::Awake() {
  magazine_ = magazineSize;
  // The source is made here, not at the first shot: a source added in the
  // middle of a frame only wakes at its end, and would drop that shot's sound.
  if (!object().GetComponent<engine::AudioSource>()) {
    auto& source = object().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    // A shot carries: full at arm's length, still a crack a street away.
    source.spatial = true;
    source.minDistance = 6.f;
    source.maxDistance = 150.f;
  }
}

void WeaponLauncher::FillMagazine() {
  magazine_ = magazineSize;
  reloading_ = false;
  if (!belongsToNpc) GlobalConstant::isReloadingTime = false;
}

void WeaponLauncher::Update() {
  // A reload waits behind a guide dialogue, a pause and a lost level.
  if (GlobalConstant::isPause || GlobalConstant::isguide || GlobalConstant::isGameOver) return;
  if (unlimitedAmmo) return;
  if (!reloading_) {
    if (magazine_ > 0) return;
    reloading_ = true;
    reloadLeft_ = reloadTime;
    if (!belongsToNpc) GlobalConstant::isReloadingTime = true;
    PlaySound(reloadingSound);
    return;
  }
  reloadLeft_ -= engine::Time::deltaTime();
  if (reloadLeft_ > 0) return;
  // The magazine comes out of nowhere: the shared stock pays per shot, not
  // per reload.
  reloading_ = false;
  magazine_ = magazineSize;
  if (!belongsToNpc) GlobalConstant::isReloadingTime = false;
  PlaySound(reloadedSound);
}

bool WeaponLauncher::MayShootNow() const {
  return engine::Time::time() - lastShotTime_ >= timeBetweenShots;
}

bool WeaponLauncher::Fire() {
  if (belongsToNpc) {
    if (GlobalConstant::isguide || GlobalConstant::isPause) return false;
    if (!unlimitedAmmo && magazine_ <= 0) return false;
    if (!MayShootNow()) return false;
    Shoot();
    return true;
  }

  if (GlobalConstant::isGameOver || GlobalConstant::isGameSuccess) return false;
  if (GlobalConstant::isPause) return false;
  if (!unlimitedAmmo && GlobalConstant::ammoCount <= 0) {
    GlobalConstant::isAmmoOut = true;
    return false;
  }
  // The shooting mode fires at once; elsewhere fire must be held a moment.
  if (GlobalConstant::Mode == GameMode::Shooting)
    GlobalConstant::firtFireTime = -1.f;
  else
    GlobalConstant::firtFireTime -= engine::Time::deltaTime();
  if (!unlimitedAmmo && magazine_ <= 0) return false;
  if (GlobalConstant::firtFireTime >= 0) return false;
  GlobalConstant::runOnFire = true;
  if (!MayShootNow()) return false;
  if (!unlimitedAmmo) --GlobalConstant::ammoCount;
  GlobalConstant::isFireing = true;
  Shoot();
  return true;
}

void WeaponLauncher::Shoot() {
  lastShotTime_ = engine::Time::time();
  ++shotsFired_;
  if (!unlimitedAmmo) --magazine_;

  engine::Transform& from = muzzle ? *muzzle : transform();
  const engine::vec3 origin = from.position();
  EffectPool* pool = EffectPool::Instance();
  for (int i = 0; i < bulletsPerShot; ++i) {
    const engine::vec2 off = engine::Random::InsideUnitCircle() * spreadDegrees;
    const engine::quat turn = engine::Mathf::AngleAxis(off.x, engine::vec3(0, 1, 0)) *
                              engine::Mathf::AngleAxis(off.y, engine::vec3(1, 0, 0));
    const engine::vec3 dir = from.rotation() * (turn * engine::vec3(0, 0, 1));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, dir, hit, range, layerMask) || !hit.collider) continue;
    if (pool && hitEffect)
      pool->Spawn(hitEffect, hit.point, engine::Mathf::LookRotation(hit.normal), hitEffectLifetime);
    BulletDamage::Apply(hit.collider->object(), hitEffect);
  }

  if (pool) {
    pool->Spawn(muzzleEffect, origin, from.rotation(), muzzleEffectLifetime, &from);
    engine::Transform& port = shellPort ? *shellPort : from;
    pool->Spawn(shellEffect, port.position(), port.rotation(), shellLifetime);
    // Enemy gunfire draws blood on the hero with every shot: the crosshair
    // never resolves an enemy's bullets, so this is how he sees he is hit.
    if (belongsToNpc && target && bloodEffect && GlobalConstant::playerHealth > 0 &&
        (!GlobalConstant::isOnVehicle || GlobalConstant::isOnBike) && target->transform().childCount() > 0) {
      engine::Transform& first = target->transform().GetChild(0);
      pool->Spawn(bloodEffect, first.position(), first.rotation(), 1.f, &first);
    }
  }
  PlaySound(shotSound);
}

void WeaponLauncher::PlaySound(const engine::AudioClipPtr& clip) {
  if (!clip) return;
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace kits
