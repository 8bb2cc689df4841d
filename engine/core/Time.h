#pragma once
// Frame and game time. The front end hands the engine each frame's real
// duration (measured, fixed for headless runs, exact in tests), and the
// engine derives game time from it through the time scale.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Game seconds of the current frame (real delta times the scale, capped).
  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  // 0.02 s of game time per physics step.
  static float fixedDeltaTime() { return fixedDelta_; }
  static float time() { return time_; }  // game seconds since start
  static float fixedTime() { return fixedTime_; }
  static double realtimeSinceStartup() { return realtime_; }
  static uint64_t frameCount() { return frame_; }
  static float timeScale() { return scale_; }
  // 0 freezes game time, timed calls and routine waits; pause uses it.
  static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  // Longest stretch of game time one frame may simulate, so a stall does
  // not snowball into dozens of catch-up physics steps.
  static float maximumDeltaTime() { return maxDelta_; }
  static bool inFixedStep() { return inFixed_; }
  // Physics steps started so far; inside a step, the number of that step.
  static uint64_t fixedStepCount() { return fixedSteps_; }

  static void Reset();

 private:
  friend class Engine;
  static inline float delta_ = 0, unscaledDelta_ = 0, fixedDelta_ = 0.02f;
  static inline float time_ = 0, fixedTime_ = 0, scale_ = 1, maxDelta_ = 1.0f / 3.0f;
  static inline double realtime_ = 0;
  static inline uint64_t frame_ = 0, fixedSteps_ = 0;
  static inline bool inFixed_ = false;
};

}  // namespace engine
