#pragma once
// The open world: "GamePlay" (the start-up path's scene) and "OpenWorld".
#include <cstdint>

namespace engine {
class Scene;
}

namespace content {

// The city is the same every run: this seed unless the command line gives
// one (--seed), which the app passes on here before the scene loads.
inline constexpr uint64_t kDefaultCitySeed = 1;
void SetOpenWorldSeed(uint64_t seed);
uint64_t OpenWorldSeed();

// How many traffic cars and people the open world keeps at most; the city's
// own numbers unless the command line gives others (--traffic CARS,PEOPLE).
struct TrafficLimits {
  int cars = 40;
  int people = 60;
};
void SetOpenWorldTraffic(const TrafficLimits& limits);
TrafficLimits OpenWorldTrafficLimits();

void BuildOpenWorldScene(engine::Scene& s);

}  // namespace content
