// Profile reads and writes through Data on a file store: some callers write
// every frame, so a write must stay far below a frame's budget.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "game/core/Data.h"

namespace {

// Points the shared Prefs at a SQLite file for as long as one benchmark runs. The process id in
// the directory name keeps two runs at once off each other's file.
struct FileProfile {
  std::filesystem::path dir;
  FileProfile() {
    dir = std::filesystem::temp_directory_path() / ("citybound-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Prefs::Use(std::make_unique<engine::SqliteStore>((dir / "profile.db").string()));
  }
  ~FileProfile() {
    // Prefs moves to memory first, so it is not left using a file whose directory is about to go.
    engine::Prefs::UseMemory();
    std::filesystem::remove_all(dir);
  }
};

void BM_ProfileGetCoins(benchmark::State& state) {
  FileProfile profile;
  // Stored before the loop, so the timed reads find a value.
  Data::Instance.SetCoins(100);
  for (auto _ : state) benchmark::DoNotOptimize(Data::Instance.GetCoins());
}
BENCHMARK(BM_ProfileGetCoins);

void BM_ProfileSetCoins(benchmark::State& state) {
  FileProfile profile;
  int coins = 0;
  // The value changes each time, so no write repeats the one before it.
  for (auto _ : state) Data::Instance.SetCoins(++coins);
}
BENCHMARK(BM_ProfileSetCoins);

void BM_ProfileSetAchievementProgress(benchmark::State& state) {
  FileProfile profile;
  float progress = 0;
  for (auto _ : state) Data::Instance.SetAchievementProgressData("Drive a taxi", progress += 0.016f);
}
BENCHMARK(BM_ProfileSetAchievementProgress);

}  // namespace

BENCHMARK_MAIN();
