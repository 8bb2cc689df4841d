#pragma once
// Seedable random source shared by the whole game, so that a seed replays a
// run exactly (city layout, spawns, picks).
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [min, max): the upper bound is excluded, as level and item picks expect.
  static int Range(int min, int max);
  // Float in [min, max].
  static float Range(float min, float max);
  static float Value();  // [0, 1]
  static glm::vec3 InsideUnitSphere();
  static glm::vec2 InsideUnitCircle();
  static std::mt19937_64& Engine();
};

}  // namespace engine
