#pragma once
// Which footsteps the hero's feet make: none while he swims, splashes while
// he wades through shallow water, plain steps on dry ground. The two flags
// are the game's shared state, read through its one door for the kits.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace kits {

enum class FootstepSurface { None, Water, Normal };

// Swimming wins over wading: a swimmer's feet touch nothing.
FootstepSurface FootstepSurfaceFor(bool isSwimming, bool isWalkOnWater);
// The same choice made from the game's shared flags as they stand now.
FootstepSurface CurrentFootstepSurface();

// The clips a character steps with; one of the set is picked per step.
struct FootstepClips {
  std::vector<engine::AudioClipPtr> normal;
  std::vector<engine::AudioClipPtr> water;

  // The set for a surface; empty for None.
  const std::vector<engine::AudioClipPtr>& For(FootstepSurface surface) const;
};

}  // namespace kits
