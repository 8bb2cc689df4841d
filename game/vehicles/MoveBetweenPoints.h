#pragma once
// A mover that steps 0.1 along its right axis every frame. The two turn
// checks only ever hold it still: at or inside x = 4 the step is taken
// back at once, and the one at exactly x = -4 steps out again. So a mover
// placed at x <= 4 stays put and one placed beyond it drifts away to the
// right for good, one step a frame whatever the frame time: scenery that
// sails slowly off, such as a blimp over the city.
#include "engine/core/Component.h"

class MoveBetweenPoints : public engine::Component {
 public:
  void Update() override;
};
