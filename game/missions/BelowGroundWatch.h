#pragma once
// The last net under a driving map: barriers and water keep the player's
// car on the map, but a car that still gets through (over a barrier in a
// jump, through a gap, tunnelling at speed) would fall for ever. Once what
// the player controls drops below floorY, the level ends as a game over.
#include "engine/core/Component.h"

class BelowGroundWatch : public engine::Component {
 public:
  float floorY = -15.f;  // world height; well under the lowest floor of the map

  void Update() override;
};
