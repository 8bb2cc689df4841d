// Content made in code at scene load: how long the city layout and the
// clips take to generate, so a loading bar knows what it is waiting for.
#include <benchmark/benchmark.h>

#include "content/city/CityGenerator.h"
#include "content/city/CityQueries.h"
#include "content/sound/SoundLibrary.h"

namespace {

void BM_GenerateCity(benchmark::State& state) {
  content::CityTuning t;
  t.blocksX = t.blocksZ = static_cast<int>(state.range(0));
  uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(content::GenerateCity(seed++, t));
}
BENCHMARK(BM_GenerateCity)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_NearestRoadNode(benchmark::State& state) {
  const content::CityLayout city = content::GenerateCity(1);
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(content::NearestRoadNode(city, {x, 0, -x}));
    x = x > 200 ? -200 : x + 7.3f;
  }
}
BENCHMARK(BM_NearestRoadNode);

void BM_MakeClip(benchmark::State& state, const char* name) {
  for (auto _ : state) benchmark::DoNotOptimize(content::MakeClip(name));
}
BENCHMARK_CAPTURE(BM_MakeClip, music, "S_ClubeDance")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, crowd, "CrowdMurmur")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, click, "S_btnclick")->Unit(benchmark::kMillisecond);

}  // namespace
