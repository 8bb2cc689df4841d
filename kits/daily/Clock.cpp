#include "kits/daily/Clock.h"

#include <chrono>

namespace kits {

int64_t SystemClock::now() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const SystemClock& SystemClock::Shared() {
  static const SystemClock clock;
  return clock;
}

}  // namespace kits
