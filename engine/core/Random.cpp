/*
 * Draws everything from one shared generator with a fixed starting seed, so the same calls in the
 * same order repeat their results.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(0x5eedC17ULL);
  return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }
std::mt19937_64& Random::Engine() { return Generator(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // max itself is left out: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

glm::vec3 Random::InsideUnitSphere() {
  // Redraws points outside the sphere, about half of them, which keeps the density even
  // throughout.
  for (;;) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
  }
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

}  // namespace engine
