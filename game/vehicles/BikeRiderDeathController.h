#pragma once
// A shot bike rider: the crosshair ray sets `isDead`, and the next frame
// turns it into the bike's death (its hit points to 0), which throws the
// rider off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/StatusInGame.h"

class BikeRiderDeathController : public engine::Component {
 public:
  bool isDead = false;
  engine::Ref<StatusInGame> status;  // the bike's health

  void Update() override {
    if (!isDead) return;
    isDead = false;
    if (status) status->hp = 0;
  }
};
