#pragma once
// Frame times for the F3 overlay. The renderer records them; the interface
// toolkit draws the overlay text when overlayVisible() (the seam between
// the two: this header and nothing else).
#include <array>

namespace engine::render {

class FrameStats {
 public:
  static constexpr int kHistory = 120;
  static void Record(float frameSeconds);
  static void ToggleOverlay() { overlay_ = !overlay_; }
  static void SetOverlayVisible(bool v) { overlay_ = v; }
  static bool overlayVisible() { return overlay_; }
  static float lastMs() { return last_ * 1000.f; }
  static float averageMs();  // over the history
  static float worstMs();
  static float fps() { float a = averageMs(); return a > 0 ? 1000.f / a : 0; }
  static int drawCalls() { return drawCalls_; }
  static int instances() { return instances_; }
  static void SetDrawCounts(int draws, int instances) { drawCalls_ = draws, instances_ = instances; }

 private:
  static inline std::array<float, kHistory> history_{};
  static inline int next_ = 0, count_ = 0, drawCalls_ = 0, instances_ = 0;
  static inline float last_ = 0;
  static inline bool overlay_ = false;
};

}  // namespace engine::render
