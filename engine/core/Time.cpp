/*
 * Returns the static clock to its starting values, leaving maxDelta_ as it is.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  fixedDelta_ = 0.02f;
  time_ = fixedTime_ = 0;
  scale_ = 1;
  realtime_ = 0;
  frame_ = 0;
  fixedSteps_ = 0;
  inFixed_ = false;
}

}  // namespace engine
