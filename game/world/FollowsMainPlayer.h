#pragma once
// Keeps its object on whatever the player controls now: the gameplay
// controller's MainPlayer, the hero on foot (and in a car, where he rides
// in its seat) or the car a mode hands him. The proximity culling sits on
// it, so the city is drawn round the player wherever he goes.
#include "engine/core/Component.h"

class FollowsMainPlayer : public engine::Component {
 public:
  // Called every frame: before the timed calls and routines, so a culling
  // pass in this frame looks from where the player is now.
  void Update() override;
};
