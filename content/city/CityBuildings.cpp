// Ordinary buildings on every lot the parks and places left: tall in the
// middle of the grid, lower towards the edge, some lots split in two so the
// street front is not a row of identical boxes.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "content/city/CityLots.h"
#include "content/city/CitySteps.h"

namespace content {
namespace {

bool Free(const CityLayout& city, const Rect& r) {
  for (const auto& b : city.buildings)
    if (b.footprint.Overlaps(r)) return false;
  return true;
}

void AddBuilding(CityLayout& city, CityRandom& rng, const Rect& lot, int block, float tallest) {
  const CityTuning& t = city.tuning;
  Rect f{lot.minX + rng.Range(t.setbackMin, t.setbackMax), lot.minZ + rng.Range(t.setbackMin, t.setbackMax),
         lot.maxX - rng.Range(t.setbackMin, t.setbackMax), lot.maxZ - rng.Range(t.setbackMin, t.setbackMax)};
  if (!f.Valid()) return;
  Building b;
  b.footprint = f;
  // A skewed draw: most buildings are mid-rise, a few reach the skyline.
  const float u = static_cast<float>(rng.Unit());
  b.height = t.heightMin + (tallest - t.heightMin) * u * u;
  const glm::vec3 base = t.buildingPalette[rng.Range(0, static_cast<int>(t.buildingPalette.size()))];
  const float shade = rng.Range(-0.05f, 0.05f);
  b.colour = glm::clamp(base + glm::vec3(shade), glm::vec3(0), glm::vec3(1));
  b.layer = b.height > t.highLayerAbove ? t.layerHigh : t.layerLow;
  b.block = block;
  city.buildings.push_back(b);
}

}  // namespace

void LayBuildings(CityLayout& city, CityRandom& rng) {
  const CityTuning& t = city.tuning;
  const float halfW = std::max(1.0f, city.streets.Width() * 0.5f);
  const float halfD = std::max(1.0f, city.streets.Depth() * 0.5f);
  for (int bi = 0; bi < static_cast<int>(city.blocks.size()); ++bi) {
    const Block& block = city.blocks[bi];
    if (block.park >= 0) continue;
    const glm::vec3 c = block.area.Centre();
    const float out = std::min(1.0f, std::max(std::fabs(c.x) / halfW, std::fabs(c.z) / halfD));
    const float tallest = t.heightDowntown + (t.heightOutskirts - t.heightDowntown) * out;
    for (int ix = 0; ix < t.lotsX; ++ix) {
      for (int iz = 0; iz < t.lotsZ; ++iz) {
        const Rect lot = LotRect(t, block, ix, iz);
        if (!Free(city, lot)) continue;
        if (rng.Chance(0.35f)) {
          const bool cutX = lot.Width() >= lot.Depth();
          const float mid = cutX ? (lot.minX + lot.maxX) / 2 : (lot.minZ + lot.maxZ) / 2;
          const Rect a = cutX ? Rect{lot.minX, lot.minZ, mid, lot.maxZ} : Rect{lot.minX, lot.minZ, lot.maxX, mid};
          const Rect b = cutX ? Rect{mid, lot.minZ, lot.maxX, lot.maxZ} : Rect{lot.minX, mid, lot.maxX, lot.maxZ};
          AddBuilding(city, rng, a, bi, tallest);
          AddBuilding(city, rng, b, bi, tallest);
        } else {
          AddBuilding(city, rng, lot, bi, tallest);
        }
      }
    }
  }
}

}  // namespace content
