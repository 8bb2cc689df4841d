#pragma once
// Builds the city from a seed: the same seed and tuning always give the same
// layout, independent of any global random state.
#include <cstdint>

#include "content/city/CityLayout.h"

namespace content {

CityLayout GenerateCity(uint64_t seed, const CityTuning& tuning = {});

}  // namespace content
