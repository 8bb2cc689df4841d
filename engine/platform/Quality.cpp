/*
 * Turns a level number into a full set of graphics settings, which SetLevel stores as the current
 * one.
 */
#include "engine/platform/Quality.h"

#include <algorithm>

namespace engine {

QualitySettings Quality::ForLevel(int level) {
  QualitySettings q;
  // Clamped before the switch, so -1 gives level 0 and 7 gives level 2, and the default case below
  // handles level 2 alone.
  q.level = std::clamp(level, 0, kLevels - 1);
  switch (q.level) {
    case 0:  // phones from the bottom of the range: no shadow pass at all
      q.resolutionScale = 0.75f, q.shadows = false, q.shadowMapSize = 0, q.drawDistance = 150, q.particleScale = 0.35f;
      break;
    case 1:
      q.resolutionScale = 1.0f, q.shadows = true, q.shadowMapSize = 1024, q.drawDistance = 250, q.particleScale = 0.7f;
      break;
    default:
      q.resolutionScale = 1.0f, q.shadows = true, q.shadowMapSize = 2048, q.drawDistance = 400, q.particleScale = 1.0f;
      break;
  }
  return q;
}

void Quality::SetLevel(int level) { current_ = ForLevel(level); }

}  // namespace engine
