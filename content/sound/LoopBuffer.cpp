#include "content/sound/LoopBuffer.h"

#include <cmath>

namespace content {

void LoopBuffer::Add(long long frame, double value, double pan) {
  const long long n = static_cast<long long>(left_.size());
  const size_t i = static_cast<size_t>(((frame % n) + n) % n);
  const double angle = (pan + 1.0) * 0.25 * 3.14159265358979;
  left_[i] += value * std::cos(angle) * 1.41421356;
  right_[i] += value * std::sin(angle) * 1.41421356;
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
