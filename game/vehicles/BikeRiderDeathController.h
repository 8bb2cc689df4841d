#pragma once
// Seam, to be completed by vehicle use: the part of the shot-bike-rider
// component the crosshair ray writes. The vehicle code adds the frame that
// turns `isDead` into the bike's death.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/StatusInGame.h"

class BikeRiderDeathController : public engine::Component {
 public:
  bool isDead = false;
  engine::Ref<StatusInGame> status;  // the bike's health
};
