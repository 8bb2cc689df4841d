#pragma once
// The hero's feet in shallow water ("water" trigger volumes): raises
// GlobalConstant::isWalkOnWater while they are in it, which switches the
// character motor to its splashing footsteps. Sits on the hero's feet
// trigger, so only the feet decide, not a hand dipped in a fountain.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class FootStepController : public engine::Component {
 public:
  // Called before the first frame: every scene starts on dry feet.
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
