#include "kits/touch/TouchZone.h"

#include "engine/core/Time.h"

namespace kits {

using engine::Time;

bool TouchZone::Edge(bool thisFrame, uint64_t step) {
  if (!Time::inFixedStep()) return thisFrame;
  return step != kNoStep && step == Time::fixedStepCount();
}

void TouchZone::MarkEdges() {
  // The step that reads an edge is the one running now, or the next one.
  const uint64_t reader = Time::fixedStepCount() + (Time::inFixedStep() ? 0 : 1);
  if (pressed_) pressStep_ = reader;
  if (released_) releaseStep_ = reader;
}

}  // namespace kits
