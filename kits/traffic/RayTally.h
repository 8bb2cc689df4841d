#pragma once
// How many rays the city's movers cast: wheels, traffic sensors and the
// walkers' ground checks add to it where they cast, so a benchmark can show
// rays per physics step and what a change at a call site saves.
#include <cstdint>

namespace kits {

struct RayTally {
  static inline uint64_t wheel = 0;
  static inline uint64_t sensor = 0;
  static inline uint64_t ground = 0;
  static uint64_t total() { return wheel + sensor + ground; }
  static void Reset() { wheel = sensor = ground = 0; }
};

}  // namespace kits
