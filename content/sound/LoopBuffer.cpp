/*
 * Mixes runs of samples into two channels by adding to what is already there, so overlapping notes
 * sum; the readers convert the doubles to float without limiting them.
 */
#include "content/sound/LoopBuffer.h"

#include <algorithm>
#include <cmath>

namespace content {

void LoopBuffer::Add(long long frame, double value, double pan) { AddSpan(frame, &value, 1, pan); }

void LoopBuffer::AddSpan(long long frame, const double* values, size_t count, double pan) {
  const long long n = static_cast<long long>(left_.size());
  // With no frames the modulo below would divide by zero.
  if (n == 0 || count == 0) return;
  // Pan 0 gives both sides a gain of 1, pan -1 gives 1.414 left and 0 right.
  const double angle = (pan + 1.0) * 0.25 * 3.14159265358979;
  const double gl = std::cos(angle) * 1.41421356, gr = std::sin(angle) * 1.41421356;
  // A C++ remainder keeps the sign of the frame, so n is added: frame -3 of 10 lands on 7.
  size_t at = static_cast<size_t>(((frame % n) + n) % n);
  double* left = left_.data();
  double* right = right_.data();
  while (count > 0) {
    const size_t run = std::min(count, size_t(n) - at);
    for (size_t k = 0; k < run; ++k) {
      left[at + k] += values[k] * gl;
      right[at + k] += values[k] * gr;
    }
    values += run;
    count -= run;
    at = 0;
  }
}

std::vector<float> LoopBuffer::Stereo() const {
  std::vector<float> out(left_.size() * 2);
  for (size_t i = 0; i < left_.size(); ++i) {
    out[2 * i] = static_cast<float>(left_[i]);
    out[2 * i + 1] = static_cast<float>(right_[i]);
  }
  return out;
}

std::vector<float> LoopBuffer::Mono() const {
  std::vector<float> out(left_.size());
  for (size_t i = 0; i < left_.size(); ++i) out[i] = static_cast<float>((left_[i] + right_[i]) * 0.5);
  return out;
}

}  // namespace content
