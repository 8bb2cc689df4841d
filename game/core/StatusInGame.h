#pragma once
// The single health value of every non-player person, rider and damageable
// vehicle. Attackers lower it or set it to 0; its owner watches for 0.
#include "engine/core/Component.h"

class StatusInGame : public engine::Component {
 public:
  float hp = 100.f;
};
