/*
 * Splits a block's interior into an even grid of lots with alleys between them, and tells which
 * sides of that grid a lot lies on.
 */
#include "content/city/CityLots.h"

namespace content {

Rect LotRect(const CityTuning& t, const Block& b, int ix, int iz) {
  const Rect& in = b.interior;
  // Alleys lie only between lots: 62 m with three lots and 4 m alleys gives (62 - 8) / 3 = 18 m
  // each.
  const float w = (in.Width() - (t.lotsX - 1) * t.alleyWidth) / t.lotsX;
  const float d = (in.Depth() - (t.lotsZ - 1) * t.alleyWidth) / t.lotsZ;
  const float x = in.minX + ix * (w + t.alleyWidth);
  const float z = in.minZ + iz * (d + t.alleyWidth);
  return {x, z, x + w, z + d};
}

bool LotTouches(const CityTuning& t, int ix, int iz, Side side) {
  switch (side) {
    case Side::South: return iz == 0;
    case Side::North: return iz == t.lotsZ - 1;
    case Side::West: return ix == 0;
    case Side::East: return ix == t.lotsX - 1;
  }
  return false;
}

glm::vec3 Outward(Side side) {
  switch (side) {
    case Side::South: return {0, 0, -1};
    case Side::North: return {0, 0, 1};
    case Side::West: return {-1, 0, 0};
    case Side::East: return {1, 0, 0};
  }
  return {};
}

}  // namespace content
