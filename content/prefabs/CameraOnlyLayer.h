#pragma once
// A layer only the follow camera's line of sight sees: shapes that should
// keep the lens out (a tree's crown) but that nothing may stand on, bump
// into or shoot at. Its colliders are triggers on a layer that collides with
// no other, and the camera's mask is the only one that names it.
#include <cstdint>

namespace content {

inline constexpr int kCameraOnlyLayer = 24;

// Takes the layer out of every contact and trigger pair; idempotent, called
// by whatever places such shapes.
void KeepCameraOnlyLayerApart();

}  // namespace content
