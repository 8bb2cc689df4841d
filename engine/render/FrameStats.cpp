/*
 * Keeps recent frame times in a ring and scans it for the average and worst.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>

namespace engine::render {

void FrameStats::Record(float s) {
  last_ = s;
  history_[next_] = s;
  next_ = (next_ + 1) % kHistory;
  count_ = std::min(count_ + 1, kHistory);
}

float FrameStats::averageMs() {
  if (!count_) return 0;
  float sum = 0;
  // Slots fill from 0, so the first count_ are valid before the ring wraps.
  for (int i = 0; i < count_; ++i) sum += history_[i];
  return sum / float(count_) * 1000.f;
}

float FrameStats::worstMs() {
  float w = 0;
  for (int i = 0; i < count_; ++i) w = std::max(w, history_[i]);
  return w * 1000.f;
}

}  // namespace engine::render
