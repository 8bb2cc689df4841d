// Where play begins: the hero on the sidewalk beside his house, a car parked
// on the nearest lane for him, traffic spread over the loops, a car on show
// in the showroom, and the named places a map or guide points to.
#include <cmath>

#include "content/city/CityQueries.h"
#include "content/city/CitySteps.h"

namespace content {
namespace {

float HeadingAlong(const CityLayout& city, int node) {
  const PathNode& n = city.nodes[node];
  return HeadingOf(city.nodes[n.next].position - n.position);
}

}  // namespace

void LaySpawns(CityLayout& city, CityRandom& rng) {
  const CityTuning& t = city.tuning;
  if (const SpecialPlace* house = city.Place(PlaceKind::House)) {
    const float rad = house->facing / 57.29577951308232f;
    const glm::vec3 out{std::sin(rad), 0, std::cos(rad)};
    const glm::vec3 along{out.z, 0, -out.x};
    city.heroStart = house->entrance + along * 3.0f;
    city.heroHeading = house->facing;
  }

  std::vector<glm::vec3> taken;
  if (const int near = NearestRoadNode(city, city.heroStart); near >= 0) {
    city.vehicles.push_back({VehicleSpawnKind::Parked, city.nodes[near].position, HeadingAlong(city, near), near});
    taken.push_back(city.nodes[near].position);
  }
  for (int tries = 0; static_cast<int>(city.vehicles.size()) <= t.startVehicles && tries < t.startVehicles * 50; ++tries) {
    const int n = rng.Range(0, static_cast<int>(city.nodes.size()));
    const glm::vec3 p = city.nodes[n].position;
    bool clear = true;
    for (const auto& q : taken)
      if (std::hypot(p.x - q.x, p.z - q.z) < t.startVehicleSpacing) clear = false;
    if (!clear) continue;
    city.vehicles.push_back({VehicleSpawnKind::Traffic, p, HeadingAlong(city, n), n});
    taken.push_back(p);
  }
  if (const SpecialPlace* show = city.Place(PlaceKind::Showroom))
    city.vehicles.push_back({VehicleSpawnKind::Showroom, show->interior.Centre(t.sidewalkHeight), show->facing, -1});

  for (const auto& p : city.places) city.pointsOfInterest.push_back({p.name, p.entrance});
  for (const auto& park : city.parks)
    city.pointsOfInterest.push_back({park.hasLake ? "lake" : park.hasRamps ? "ramp plaza" : "park",
                                     park.area.Centre(t.sidewalkHeight)});
  city.pointsOfInterest.push_back({"downtown", {0, 0, 0}});
}

}  // namespace content
