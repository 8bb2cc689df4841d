#pragma once
// A coin pick-up on the road: a trigger that any object tagged "Vehicle"
// collects by driving into it, paying 10 coins into the profile. The
// player's own car carries "P_Vehicle" and drives through; so does a hero
// on foot. Whatever removes the coin in play pays (a car of the traffic,
// a crash clearing the road); the end of the scene does not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class GameUI;

namespace engine {
class AudioSource;
}

class CollectCoins : public engine::Component {
 public:
  static constexpr int kCoinValue = 10;

  engine::Ref<engine::SceneObject> coinVfx;    // a child until collected
  engine::Ref<engine::AudioSource> coisSound;  // disabled until collected
  // How long the freed effect and sound stay once the coin is gone.
  float vfxLifetime = 2.f;

  // Frees the effect and the sound from the coin, then removes it (which
  // pays). Anything that clears a coin in play may call it; a plain
  // removal pays too, and its sound is replayed from where the coin was.
  void Collect();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  void FreeSound();

  engine::Ref<GameUI> ui;
};
