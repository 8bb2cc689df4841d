#include "game/economy/CollectCoins.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/economy/CoinBalance.h"
#include "game/ui/GameUI.h"

namespace {

float SoundLife(const engine::AudioSource& s) {
  return std::max(s.clip ? s.clip->length() : 0.f, 0.1f) + 0.1f;
}

}  // namespace

void CollectCoins::Start() { ui = scene().FindObjectOfType<GameUI>(); }

void CollectCoins::OnTriggerEnter(engine::Collider& other) {
  // A car's hull may sit on a child of its own tag: the car is the body the
  // collider moves with.
  engine::RigidBody* body = other.attachedRigidbody();
  if (other.object().CompareTag("Vehicle") || (body && body->object().CompareTag("Vehicle"))) Collect();
}

void CollectCoins::Collect() {
  if (object().isDestroying()) return;
  if (engine::AudioSource* sound = coisSound.get(); sound && &sound->object() != &object())
    sound->object().transform().SetParent(nullptr, true);
  if (engine::SceneObject* vfx = coinVfx.get()) vfx->transform().SetParent(nullptr, true);
  scene().Destroy(object());
}

void CollectCoins::FreeSound() {
  engine::AudioSource* sound = coisSound.get();
  if (!sound) return;
  if (!sound->object().isDestroying()) {
    sound->object().SetActive(true);
    sound->SetEnabled(true);
    scene().Destroy(sound->object(), SoundLife(*sound));
    return;
  }
  // Removed with the coin before it could leave: the same clip plays from
  // a holder of its own where the coin was.
  auto& holder = scene().CreateObject("Coin Sound");
  holder.transform().SetPosition(transform().position());
  auto& replay = holder.AddComponent<engine::AudioSource>();
  replay.clip = sound->clip;
  replay.volume = sound->volume;
  replay.spatial = sound->spatial;
  replay.minDistance = sound->minDistance;
  replay.maxDistance = sound->maxDistance;
  replay.playOnAwake = true;
  scene().Destroy(holder, SoundLife(replay));
}

void CollectCoins::OnDestroy() {
  if (scene().unloading()) return;
  FreeSound();
  if (ui) {
    const int balance = CoinBalance::Change(kCoinValue);
    engine::Log::Info("coin collected: +", kCoinValue, " (", balance, ")");
  }
  engine::SceneObject* vfx = coinVfx.get();
  if (vfx && !vfx->isDestroying()) {
    vfx->SetActive(true);
    scene().Destroy(*vfx, vfxLifetime);
  }
}
