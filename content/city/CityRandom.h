#pragma once
// The city's own random stream. It is seeded from the layout seed alone and
// turns raw 64-bit draws into numbers by hand, because the standard
// distributions may differ between library versions and a seed must give
// the same city everywhere.
#include <cstdint>
#include <random>

namespace content {

class CityRandom {
 public:
  explicit CityRandom(uint64_t seed) : engine_(seed) {}
  // [0, 1)
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  float Range(float min, float max) { return min + static_cast<float>(Unit()) * (max - min); }
  // [min, max)
  int Range(int min, int max) {
    return min + static_cast<int>(engine_() % static_cast<uint64_t>(max - min));
  }
  bool Chance(float p) { return Unit() < p; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace content
