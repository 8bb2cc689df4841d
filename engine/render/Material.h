#pragma once
// How a surface looks: a colour, an optional texture repeated textureScale
// times, and whether light and fog touch it (unlit suits markers and icons).
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace engine::render {

struct Material {
  vec4 color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;
  vec2 textureScale{1, 1};
  bool unlit = false;
  // An emissive material ignores shadow and keeps its colour at night
  // (lamp heads, car lights); 0 lit normally, 1 fully self-lit.
  float emission = 0;
  // "_WaveAndDistance", the sway of grass and leaves in the wind: x and y
  // are the wind's phase along world x and z (a waving component drifts
  // them), z is how far a vertex one metre above the mesh's origin swings,
  // in metres (0: no sway at all), w is the wind's strength, which also
  // quickens the sway.
  vec4 waveAndDistance{0, 0, 0, 0};
};

}  // namespace engine::render
