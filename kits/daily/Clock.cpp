/*
 * Gives the time in whole seconds, from the wall clock or, while pinned, from a start value plus
 * the engine time run since.
 */
#include "kits/daily/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"

namespace kits {
namespace {
std::optional<int64_t> g_pinned;
double g_pinnedAt = 0;
}  // namespace

int64_t SystemClock::WallNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::now() const {
  // Floored to whole seconds: pinned to 1000, it reads 1002 after 2.7 s.
  if (g_pinned) return *g_pinned + int64_t(std::floor(engine::Time::realtimeSinceStartup() - g_pinnedAt));
  return WallNow();
}

void SystemClock::PinTo(int64_t start) {
  g_pinned = start;
  g_pinnedAt = engine::Time::realtimeSinceStartup();
}
void SystemClock::Unpin() { g_pinned.reset(); }

const SystemClock& SystemClock::Shared() {
  static const SystemClock clock;
  return clock;
}

}  // namespace kits
