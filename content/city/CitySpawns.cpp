// Where play begins: the hero on the sidewalk beside his house, a car parked
// at the kerb of the nearest lane for him, traffic spread over the loops, a
// car on show in the showroom, and the named places a map or guide points to.
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "content/city/CityQueries.h"
#include "content/city/CitySteps.h"

namespace content {
namespace {

float HeadingAlong(const CityLayout& city, int node) {
  const PathNode& n = city.nodes[node];
  return HeadingOf(city.nodes[n.next].position - n.position);
}

// Distance on the ground plane from p to the nearest lane centre line.
float LaneClearance(const CityLayout& city, const glm::vec3& p) {
  float best = std::numeric_limits<float>::max();
  for (const PathNode& n : city.nodes) {
    const glm::vec2 a{n.position.x, n.position.z};
    const glm::vec3& q = city.nodes[n.next].position;
    const glm::vec2 ab = glm::vec2{q.x, q.z} - a, ap = glm::vec2{p.x, p.z} - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    best = std::min(best, glm::length(ap - ab * t));
  }
  return best;
}

// A parked car stands on the sidewalk's kerb side beside its lane, a full
// lane's width from any lane's centre: on the lane itself the traffic
// behind it would queue for good, since the AI does not overtake. It keeps
// clear of the hero, the street furniture and the buildings; slid along the
// kerb until a spot fits. The lane node itself only if no spot does.
glm::vec3 KerbSpot(const CityLayout& city, int node) {
  const CityTuning& t = city.tuning;
  const PathNode& n = city.nodes[node];
  glm::vec3 along = city.nodes[n.next].position - n.position;
  along.y = 0;
  if (glm::dot(along, along) < 1e-6f) return n.position;
  along = glm::normalize(along);
  const glm::vec3 across{along.z, 0, -along.x};
  const float out = t.laneWidth * 0.5f + t.sidewalkWidth * 0.5f;
  for (float slide : {0.f, 6.f, -6.f, 12.f, -12.f, 18.f, -18.f})
    for (float side : {1.f, -1.f}) {
      glm::vec3 p = n.position + across * (side * out) + along * slide;
      p.y = t.sidewalkHeight;
      if (!IsOnSidewalk(city, p) || IsOnRoad(city, p) || IsInBuilding(city, p)) continue;
      if (LaneClearance(city, p) < t.laneWidth + 0.1f) continue;
      if (std::hypot(p.x - city.heroStart.x, p.z - city.heroStart.z) < 4.f) continue;
      bool clear = true;
      for (const Prop& q : city.props)
        if (std::hypot(p.x - q.position.x, p.z - q.position.z) < 3.f) clear = false;
      if (clear) return p;
    }
  return n.position;
}

}  // namespace

void LaySpawns(CityLayout& city, CityRandom& rng) {
  const CityTuning& t = city.tuning;
  if (const SpecialPlace* house = city.Place(PlaceKind::House)) {
    const float rad = house->facing / 57.29577951308232f;
    const glm::vec3 out{std::sin(rad), 0, std::cos(rad)};
    const glm::vec3 along{out.z, 0, -out.x};
    // Near the kerb, with the sidewalk's width between him and the house
    // front: the follow camera rests 2.4 m behind him, and it must start
    // out in the street with him, not inside the house behind the shop
    // window.
    city.heroStart = house->entrance + out * (t.sidewalkWidth * 0.5f - 0.6f) + along * 3.0f;
    city.heroHeading = house->facing;
  }

  std::vector<glm::vec3> taken;
  if (const int near = NearestRoadNode(city, city.heroStart); near >= 0) {
    city.vehicles.push_back({VehicleSpawnKind::Parked, KerbSpot(city, near), HeadingAlong(city, near), near});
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
