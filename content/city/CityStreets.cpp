// The street grid: straight two-lane roads between square blocks, every
// crossing an intersection, every block ringed by its sidewalk.
#include "content/city/CitySteps.h"

namespace content {
namespace {

struct Grid {
  float x0, z0, pitch, road;
  float LineX(int i) const { return x0 + i * pitch; }  // west edge of road line i
  float LineZ(int j) const { return z0 + j * pitch; }
};

}  // namespace

void LayStreets(CityLayout& city) {
  const CityTuning& t = city.tuning;
  const float road = t.RoadWidth();
  const float width = t.blocksX * t.Pitch() + road;
  const float depth = t.blocksZ * t.Pitch() + road;
  const Grid g{-width * 0.5f, -depth * 0.5f, t.Pitch(), road};
  city.streets = {g.x0, g.z0, g.x0 + width, g.z0 + depth};
  city.ground = city.streets.Shrunk(-t.margin);

  for (int i = 0; i <= t.blocksX; ++i)
    for (int j = 0; j <= t.blocksZ; ++j)
      city.intersections.push_back({{g.LineX(i), g.LineZ(j), g.LineX(i) + road, g.LineZ(j) + road}, i, j});

  // Stretches along z on each x line, then along x on each z line.
  for (int i = 0; i <= t.blocksX; ++i) {
    const float cx = g.LineX(i) + road * 0.5f;
    for (int j = 0; j < t.blocksZ; ++j) {
      const Rect area{g.LineX(i), g.LineZ(j) + road, g.LineX(i) + road, g.LineZ(j + 1)};
      city.roads.push_back({area, true, {cx, 0, area.minZ}, {cx, 0, area.maxZ}, t.laneWidth});
    }
  }
  for (int j = 0; j <= t.blocksZ; ++j) {
    const float cz = g.LineZ(j) + road * 0.5f;
    for (int i = 0; i < t.blocksX; ++i) {
      const Rect area{g.LineX(i) + road, g.LineZ(j), g.LineX(i + 1), g.LineZ(j) + road};
      city.roads.push_back({area, false, {area.minX, 0, cz}, {area.maxX, 0, cz}, t.laneWidth});
    }
  }

  const float s = t.sidewalkWidth;
  for (int bz = 0; bz < t.blocksZ; ++bz) {
    for (int bx = 0; bx < t.blocksX; ++bx) {
      Block b;
      b.area = {g.LineX(bx) + road, g.LineZ(bz) + road, g.LineX(bx + 1), g.LineZ(bz + 1)};
      b.interior = b.area.Shrunk(s);
      b.bx = bx;
      b.bz = bz;
      city.blocks.push_back(b);
      const Rect& a = b.area;
      // South and north strips run the full width; west and east fill between.
      city.sidewalks.push_back({a.minX, a.minZ, a.maxX, a.minZ + s});
      city.sidewalks.push_back({a.minX, a.maxZ - s, a.maxX, a.maxZ});
      city.sidewalks.push_back({a.minX, a.minZ + s, a.minX + s, a.maxZ - s});
      city.sidewalks.push_back({a.maxX - s, a.minZ + s, a.maxX, a.maxZ - s});
    }
  }
}

}  // namespace content
