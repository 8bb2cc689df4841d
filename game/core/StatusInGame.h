#pragma once
// The single health value of every non-player person, rider and damageable
// vehicle. Attackers lower it or set it to 0; its owner watches for 0.
//
// The kits include this header (bullets lower hp), so it stays light: the
// shared record it writes at start is a plain list of static fields.
#include "engine/core/Component.h"
#include "game/core/GlobalConstant.h"

class StatusInGame : public engine::Component {
 public:
  float hp = 100.f;

  // Called before the first frame: the last status to start leaves its hit
  // points in the shared record. Nothing reads that copy; it is kept so the
  // record holds what it always held.
  void Start() override { GlobalConstant::enemyHealth = hp; }
};
