#pragma once
// The generator's steps, in the order GenerateCity runs them. Each reads
// what the earlier ones laid out.
#include "content/city/CityLayout.h"
#include "content/city/CityRandom.h"

namespace content {

void LayStreets(CityLayout& city);                     // roads, intersections, blocks, sidewalks
void LayTraffic(CityLayout& city);                     // path node loops
void LayParks(CityLayout& city, CityRandom& rng);      // parks, lake, ramps
void LayPlaces(CityLayout& city, CityRandom& rng);     // special places
void LayBuildings(CityLayout& city, CityRandom& rng);  // the remaining lots
void LayProps(CityLayout& city, CityRandom& rng);      // lamps, trees, benches, hydrants
void LaySpawns(CityLayout& city, CityRandom& rng);     // hero, vehicles, points of interest
void LayPickups(CityLayout& city);                     // health bags and money

// Yaw in degrees about +y of a direction on the ground; 0 faces +z, 90 +x.
float HeadingOf(const glm::vec3& dir);

}  // namespace content
