/*
 * Runs the layout steps in turn on one CityLayout, then measures its bounds. Later steps read what
 * earlier ones left and share one random stream, so reordering them changes the city a seed gives.
 */
#include "content/city/CityGenerator.h"

#include <cmath>

#include "content/city/CitySteps.h"

namespace content {

// Taking x first makes +z 0 degrees and +x 90.
float HeadingOf(const glm::vec3& dir) {
  return std::atan2(dir.x, dir.z) * 57.29577951308232f;
}

CityLayout GenerateCity(uint64_t seed, const CityTuning& tuning) {
  CityLayout city;
  city.seed = seed;
  city.tuning = tuning;
  CityRandom rng(seed);
  LayStreets(city);
  LayTraffic(city);
  LayParks(city, rng);
  LayPlaces(city, rng);
  LayBuildings(city, rng);
  LayProps(city, rng);
  LaySpawns(city, rng);
  LayPickups(city);

  float top = 0;
  for (const auto& b : city.buildings) top = std::fmax(top, b.height);
  float bottom = 0;
  for (const auto& w : city.water) bottom = std::fmin(bottom, w.bottomY);
  city.bounds = {{city.ground.minX, bottom, city.ground.minZ}, {city.ground.maxX, top, city.ground.maxZ}};
  return city;
}

}  // namespace content
