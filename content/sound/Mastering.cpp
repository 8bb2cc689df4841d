/*
 * Scales a buffer to a given peak and fades its ends, both in place.
 */
#include "content/sound/Mastering.h"

#include <algorithm>
#include <cmath>

namespace content {

void NormalisePeak(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  // A silent or empty buffer is left alone, since its peak of 0 cannot be divided by.
  if (top <= 0) return;
  const float gain = peak / top;
  for (float& s : samples) s *= gain;
}

void FadeEdges(std::vector<float>& samples, int channels, int rate, double inSeconds, double outSeconds) {
  const size_t frames = samples.size() / channels;
  const size_t in = std::min(frames, static_cast<size_t>(inSeconds * rate));
  const size_t out = std::min(frames, static_cast<size_t>(outSeconds * rate));
  for (size_t f = 0; f < frames; ++f) {
    double g = 1;
    if (f < in) g *= 0.5 - 0.5 * std::cos(3.14159265358979 * f / in);
    // The last frame gets exactly 0. Where the two fades overlap in a short clip, their gains
    // multiply.
    if (f + out >= frames && out > 0) g *= 0.5 - 0.5 * std::cos(3.14159265358979 * (frames - 1 - f) / out);
    for (int c = 0; c < channels; ++c) samples[f * channels + c] *= static_cast<float>(g);
  }
}

}  // namespace content
