#pragma once
// The hero's rope and magic poses: the throw and the pull, the spring into
// a flight, flying arms first, clinging to a wall (climbing and stepping
// sideways with the wall floats), the pull-up over a roof's edge, the hop
// up the wall and the four casts. HeroPose asks here before its own list.
#include <string>

#include "content/prefabs/HeroPose.h"

namespace content {

// Fills pose and answers true when state is one of the rope's or magic's.
bool RopePoseFor(const std::string& state, float normalizedTime, const PoseParams& params, LimbAngles& pose);

}  // namespace content
