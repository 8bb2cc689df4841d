#pragma once
// How a block's interior splits into building lots, and which of its edges
// face a sidewalk.
#include "content/city/CityLayout.h"

namespace content {

enum class Side { South, North, West, East };

Rect LotRect(const CityTuning& t, const Block& b, int ix, int iz);
bool LotTouches(const CityTuning& t, int ix, int iz, Side side);
glm::vec3 Outward(Side side);

}  // namespace content
