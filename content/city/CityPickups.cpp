// Health bags and money where a player goes first: a few steps from the
// start, in every park, and outside the gym. Each spot is checked against
// the layout and slid along until it is on open ground: not on a road, in a
// building or in the water, where a pick-up could never be reached.
#include <cmath>

#include "content/city/CityQueries.h"
#include "content/city/CitySteps.h"

namespace content {
namespace {

glm::vec3 Direction(float heading) {
  const float rad = heading / 57.29577951308232f;
  return {std::sin(rad), 0, std::cos(rad)};
}

bool Open(const CityLayout& city, const glm::vec3& p) {
  if (IsOnRoad(city, p) || IsInBuilding(city, p) || IsInWater(city, p) || !city.ground.Contains(p))
    return false;
  for (const Pickup& q : city.pickups)
    if (std::hypot(p.x - q.position.x, p.z - q.position.z) < 1.5f) return false;
  return true;
}

// The first open spot of at, at + slide, at - slide, at + 2 slide, ...
void Place(CityLayout& city, PickupKind kind, glm::vec3 at, const glm::vec3& slide) {
  at.y = city.tuning.sidewalkHeight;
  for (int i = 0; i < 9; ++i) {
    const float k = float((i + 1) / 2) * (i % 2 ? 1.f : -1.f);
    const glm::vec3 p = at + slide * k;
    if (Open(city, p)) {
      city.pickups.push_back({kind, p});
      return;
    }
  }
}

// Along the sidewalk from a place's entrance, either way.
void BesideEntrance(CityLayout& city, const SpecialPlace& place, PickupKind kind, float along) {
  const glm::vec3 out = Direction(place.facing);
  const glm::vec3 side{out.z, 0, -out.x};
  Place(city, kind, place.entrance + side * along, side);
}

}  // namespace

void LayPickups(CityLayout& city) {
  // At the start: money in sight on the sidewalk ahead of his first steps,
  // a health bag a little further on for after the first fight.
  const glm::vec3 out = Direction(city.heroHeading);
  const glm::vec3 along{out.z, 0, -out.x};
  Place(city, PickupKind::Money, city.heroStart + along * 4.f, along);
  Place(city, PickupKind::HealthBag, city.heroStart + along * 9.f, along);

  // Parks: money in two corners and a bag in a third, on the grass a few
  // metres in from the sidewalk (off the lake, which starts further in).
  for (const Park& park : city.parks) {
    const Rect r = park.area.Shrunk(3.f);
    const float y = city.tuning.sidewalkHeight;
    Place(city, PickupKind::Money, {r.minX, y, r.minZ}, {1, 0, 0});
    Place(city, PickupKind::Money, {r.maxX, y, r.maxZ}, {-1, 0, 0});
    Place(city, PickupKind::HealthBag, {r.minX, y, r.maxZ}, {1, 0, 0});
  }

  // The gym: a bag by the door for the hero who trains and fights there.
  if (const SpecialPlace* gym = city.Place(PlaceKind::Gym)) {
    BesideEntrance(city, *gym, PickupKind::HealthBag, 4.f);
    BesideEntrance(city, *gym, PickupKind::Money, -4.f);
  }
}

}  // namespace content
