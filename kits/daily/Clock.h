#pragma once
// Where the daily calendar reads the time from. The real clock is the
// system's wall clock; tests hand in one they can move by hand, backwards
// included.
#include <cstdint>

namespace kits {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the Unix epoch.
  virtual int64_t now() const = 0;
};

class SystemClock final : public Clock {
 public:
  int64_t now() const override;
  // One for everyone who has no reason to own a clock.
  static const SystemClock& Shared();
  // A recorded or replayed run reads `start` plus the run's own real time
  // (its frame times summed) instead of the wall clock, so the day a replay
  // is watched on changes nothing in it.
  static void PinTo(int64_t start);
  static void Unpin();
  static int64_t WallNow();
};

}  // namespace kits
