/*
 * Turns the swim and wade flags into a surface, and a surface into the set of clips a footstep is
 * picked from.
 */
#include "kits/character/Footsteps.h"

#include "game/core/SharedState.h"

namespace kits {

FootstepSurface FootstepSurfaceFor(bool isSwimming, bool isWalkOnWater) {
  if (isSwimming) return FootstepSurface::None;
  return isWalkOnWater ? FootstepSurface::Water : FootstepSurface::Normal;
}

FootstepSurface CurrentFootstepSurface() {
  return FootstepSurfaceFor(GlobalConstant::isSwmming, GlobalConstant::isWalkOnWater);
}

const std::vector<engine::AudioClipPtr>& FootstepClips::For(FootstepSurface surface) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::vector<engine::AudioClipPtr> kNone;
  switch (surface) {
    case FootstepSurface::Water:
      return water;
    case FootstepSurface::Normal:
      return normal;
    case FootstepSurface::None:
      break;
  }
  return kNone;
}

}  // namespace kits
