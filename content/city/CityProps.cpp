// Street furniture: lamps at a steady pace along every curb with trees
// between them, benches and hydrants here and there, kept clear of doors and
// street corners; trees and benches in the parks, off the water and ramps.
#include <cmath>

#include "content/city/CitySteps.h"

namespace content {
namespace {

float Distance2D(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// A door's reach is keepClearOfDoors plus half a sidewalk: 3 + 2 = 5 m with the default tuning,
// measured from the entrance without regard to height.
bool NearDoor(const CityLayout& city, const glm::vec3& p) {
  for (const auto& place : city.places)
    if (Distance2D(place.entrance, p) < city.tuning.keepClearOfDoors + city.tuning.sidewalkWidth * 0.5f)
      return true;
  return false;
}

// Drops the prop silently when a door is near. LineSide makes its random draws before calling
// this, so a skipped prop does not shift the stream for those that follow.
void AddProp(CityLayout& city, PropKind kind, const glm::vec3& p, float heading) {
  if (!NearDoor(city, p)) city.props.push_back({kind, p, heading});
}

// One sidewalk side from corner a to corner b; `in` points from the curb
// towards the block.
void LineSide(CityLayout& city, CityRandom& rng, glm::vec3 a, glm::vec3 b, glm::vec3 in) {
  const CityTuning& t = city.tuning;
  const float length = Distance2D(a, b);
  const glm::vec3 dir = (b - a) / length;
  const float usable = length - 2 * t.keepClearOfCorners;
  if (usable <= 0) return;
  // Whole gaps that fit, at least one, plus the closing lamp. A 64 m side leaves 54 m usable: 54 /
  // 20 gives 2 gaps, so 3 lamps, 27 m apart, at 5, 32 and 59 m. Rounding down stretches gaps
  // beyond lampSpacing.
  const int lamps = std::max(1, static_cast<int>(usable / t.lampSpacing)) + 1;
  const float step = usable / (lamps - 1 == 0 ? 1 : lamps - 1);
  const glm::vec3 curb = a + in * 0.7f;
  const glm::vec3 wall = a + in * (t.sidewalkWidth - 0.8f);
  const float faceRoad = HeadingOf(-in);
  for (int i = 0; i < lamps; ++i) {
    const float s = t.keepClearOfCorners + i * step;
    AddProp(city, PropKind::Lamp, curb + dir * s, faceRoad);
    if (rng.Chance(t.hydrantChance)) AddProp(city, PropKind::Hydrant, curb + dir * (s + 1.5f), faceRoad);
    // The last lamp has no gap after it; going on would put a tree or bench in the corner
    // clearance.
    if (i + 1 == lamps) break;
    const float mid = s + step * 0.5f;
    if (rng.Chance(t.treeChance)) AddProp(city, PropKind::Tree, curb + dir * mid, 0);
    if (rng.Chance(t.benchChance)) AddProp(city, PropKind::Bench, wall + dir * mid, faceRoad);
  }
}

bool Blocked(const CityLayout& city, const glm::vec3& p) {
  // Shrinking by a negative amount grows the area, here by 2 m on each side.
  for (const auto& w : city.water)
    if (w.area.Shrunk(-2.0f).Contains(p)) return true;
  for (const auto& r : city.ramps) {
    // A square built on the longer side, so the ramp's heading does not matter: 5 by 12 m gives 6
    // + 2 = 8 m each way.
    const float half = std::max(r.width, r.length) * 0.5f + 2.0f;
    if (std::fabs(p.x - r.position.x) < half && std::fabs(p.z - r.position.z) < half) return true;
  }
  return false;
}

}  // namespace

void LayProps(CityLayout& city, CityRandom& rng) {
  const CityTuning& t = city.tuning;
  const float y = t.sidewalkHeight;
  for (const Block& block : city.blocks) {
    const Rect& r = block.area;
    LineSide(city, rng, {r.minX, y, r.minZ}, {r.maxX, y, r.minZ}, {0, 0, 1});
    LineSide(city, rng, {r.minX, y, r.maxZ}, {r.maxX, y, r.maxZ}, {0, 0, -1});
    LineSide(city, rng, {r.minX, y, r.minZ}, {r.minX, y, r.maxZ}, {1, 0, 0});
    LineSide(city, rng, {r.maxX, y, r.minZ}, {r.maxX, y, r.maxZ}, {-1, 0, 0});
  }
  for (const Park& park : city.parks) {
    const Rect area = park.area.Shrunk(2.0f);
    // The cap of 20 tries per prop ends the loop in a park that is mostly water or ramps, which
    // then gets fewer props.
    for (int placed = 0, tries = 0; placed < t.parkTrees && tries < t.parkTrees * 20; ++tries) {
      const glm::vec3 p{rng.Range(area.minX, area.maxX), y, rng.Range(area.minZ, area.maxZ)};
      if (Blocked(city, p)) continue;
      // Benches count towards parkTrees: of 10 props, numbers 3 and 7 counted from 0 are benches,
      // leaving 8 trees.
      const bool bench = placed % 4 == 3;
      city.props.push_back({bench ? PropKind::Bench : PropKind::Tree, p, rng.Range(0.0f, 360.0f)});
      ++placed;
    }
  }
}

}  // namespace content
