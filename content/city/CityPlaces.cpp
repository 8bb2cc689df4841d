// The special places later parts of the game fill in: each takes one edge
// lot of its own block, its front flush with the sidewalk so that the door
// opens straight onto it.
#include <algorithm>
#include <vector>

#include "content/city/CityLots.h"
#include "content/city/CitySteps.h"

namespace content {
namespace {

const Side kSides[] = {Side::South, Side::North, Side::West, Side::East};

// Width runs along the street and depth into the lot, so the two swap axes for west and east
// fronts. Each is cut to the lot: 24 by 12 facing west on a lot 20 wide and 30 deep covers 12 m in
// x from minX and 24 m in z about the centre.
Rect Footprint(const Rect& lot, Side side, float width, float depth) {
  const bool alongX = side == Side::South || side == Side::North;
  const float w = std::min(width, alongX ? lot.Width() : lot.Depth());
  const float d = std::min(depth, alongX ? lot.Depth() : lot.Width());
  const glm::vec3 c = lot.Centre();
  switch (side) {
    case Side::South: return {c.x - w / 2, lot.minZ, c.x + w / 2, lot.minZ + d};
    case Side::North: return {c.x - w / 2, lot.maxZ - d, c.x + w / 2, lot.maxZ};
    case Side::West: return {lot.minX, c.z - w / 2, lot.minX + d, c.z + w / 2};
    case Side::East: return {lot.maxX - d, c.z - w / 2, lot.maxX, c.z + w / 2};
  }
  return lot;
}

glm::vec3 FrontMiddle(const Rect& f, Side side, float y) {
  switch (side) {
    case Side::South: return {(f.minX + f.maxX) / 2, y, f.minZ};
    case Side::North: return {(f.minX + f.maxX) / 2, y, f.maxZ};
    case Side::West: return {f.minX, y, (f.minZ + f.maxZ) / 2};
    case Side::East: return {f.maxX, y, (f.minZ + f.maxZ) / 2};
  }
  return f.Centre(y);
}

}  // namespace

// Must run after the parks have claimed their blocks and before the ordinary buildings, which skip
// any lot that overlaps a footprint placed here.
void LayPlaces(CityLayout& city, CityRandom& rng) {
  const CityTuning& t = city.tuning;
  std::vector<int> free;
  for (int b = 0; b < static_cast<int>(city.blocks.size()); ++b)
    if (city.blocks[b].park < 0) free.push_back(b);

  for (const PlaceTuning& wanted : t.places) {
    if (free.empty()) break;  // a grid too small for every place; the tests demand 8 x 8
    const int pick = rng.Range(0, static_cast<int>(free.size()));
    // Refers into city.blocks, not into free, so it stays valid after the erase below; the erase
    // keeps two places from sharing a block.
    const Block& block = city.blocks[free[pick]];
    free.erase(free.begin() + pick);

    std::vector<std::pair<int, int>> edgeLots;
    for (int ix = 0; ix < t.lotsX; ++ix)
      for (int iz = 0; iz < t.lotsZ; ++iz)
        if (ix == 0 || iz == 0 || ix == t.lotsX - 1 || iz == t.lotsZ - 1) edgeLots.push_back({ix, iz});
    const auto [ix, iz] = edgeLots[rng.Range(0, static_cast<int>(edgeLots.size()))];
    // An edge lot touches at least one side, so this list is not empty; a corner lot offers two or
    // more fronts to draw from.
    std::vector<Side> fronts;
    for (Side s : kSides)
      if (LotTouches(t, ix, iz, s)) fronts.push_back(s);
    const Side front = fronts[rng.Range(0, static_cast<int>(fronts.size()))];

    Building b;
    b.footprint = Footprint(LotRect(t, block, ix, iz), front, wanted.width, wanted.depth);
    b.height = wanted.height;
    b.colour = wanted.colour;
    b.layer = wanted.height > t.highLayerAbove ? t.layerHigh : t.layerLow;
    // The same value as the block's index, since blocks are stored row by row along x.
    b.block = block.bz * t.blocksX + block.bx;
    b.place = static_cast<int>(city.places.size());

    SpecialPlace p;
    p.kind = wanted.kind;
    p.name = wanted.name;
    // Both indices are taken before the pushes below, so each names the slot its partner is about
    // to fill; adding to either list in between would break the link.
    p.building = static_cast<int>(city.buildings.size());
    p.door = FrontMiddle(b.footprint, front, t.sidewalkHeight);
    // Half a sidewalk's width out from the door, the middle of the pavement.
    p.entrance = p.door + Outward(front) * (t.sidewalkWidth * 0.5f);
    p.facing = HeadingOf(Outward(front));
    p.hasInterior = wanted.hasInterior;
    p.interior = b.footprint.Shrunk(0.3f);
    city.buildings.push_back(b);
    city.places.push_back(p);
  }
}

}  // namespace content
