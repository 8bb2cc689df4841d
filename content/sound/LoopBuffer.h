#pragma once
// A stereo buffer whose end joins its start: whatever is written past the
// end wraps round to the beginning. Notes and tails that cross the seam
// therefore continue seamlessly when the clip loops.
#include <cstddef>
#include <vector>

namespace content {

class LoopBuffer {
 public:
  explicit LoopBuffer(size_t frames) : left_(frames, 0.0), right_(frames, 0.0) {}
  size_t Frames() const { return left_.size(); }
  // pan -1 left .. 1 right, equal power.
  void Add(long long frame, double value, double pan = 0);
  // A run of samples from `frame` on at one pan: the pan's gains are worked
  // out once and the run is split at the seam, so the mixing loops are
  // plain multiply-adds the compiler can vectorise.
  void AddSpan(long long frame, const double* values, size_t count, double pan = 0);
  // Interleaved stereo, or the two channels summed to mono.
  std::vector<float> Stereo() const;
  std::vector<float> Mono() const;

 private:
  std::vector<double> left_, right_;
};

}  // namespace content
