#pragma once
// White noise from a fixed-seed xorshift, so every clip renders the same
// samples on every machine and every run.
#include <cstdint>

namespace content {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {  // [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  float Range(float min, float max) { return min + (Next() * 0.5f + 0.5f) * (max - min); }

 private:
  uint32_t state_;
};

}  // namespace content
