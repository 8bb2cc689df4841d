#pragma once
// The landing deck of a mega ramp: a trigger volume the vehicle reaches
// after its jump. The level is won some seconds later, unless the vehicle
// is lost in the meantime (it rolls off the deck, explodes, drowns), so a
// touch-down that ends in the water never pays.
#include <string>

#include "engine/core/Component.h"

class MegaRampFinishedPoint : public engine::Component {
 public:
  std::string tagObj = "vehicle_collider";  // the collider that reaches the finish
  float successDelay = 20.f;                // seconds from touch-down to the win

  // Every entry of the player's vehicle's collider with the tag schedules
  // its own win: a bouncing landing that enters twice wins at the first
  // call's time.
  void OnTriggerEnter(engine::Collider& other) override;
  void GameSuccess();
};
