#include "content/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {
constexpr double kRate = 44100.0, kTwoPi = 6.283185307179586;
constexpr double kTop = 4000;  // Hz: no harmonic above this
// The formants' weights follow the pitch this many samples at a time: a
// glide moves the pitch by a fraction of a hertz in that span, far inside
// the formants' widths.
constexpr int kWeightSpan = 32;
}  // namespace

void Speak(LoopBuffer& out, const Syllable& s) {
  const long long start = static_cast<long long>(std::llround(s.at * kRate));
  const int frames = static_cast<int>(s.length * kRate);
  if (frames <= 0) return;
  const double lowest = std::max(1.0, std::min(s.pitchStart, s.pitchEnd));
  std::vector<double> weight(static_cast<size_t>(kTop / lowest) + 2, 0.0);
  std::vector<double> run(static_cast<size_t>(frames));
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const double u = static_cast<double>(i) / frames;
    const double f0 = s.pitchStart + (s.pitchEnd - s.pitchStart) * u;
    phase += kTwoPi * f0 / kRate;
    if (i % kWeightSpan == 0) {
      for (size_t h = 1; h < weight.size(); ++h) {
        const double f = double(h) * f0, a = (f - s.formant1) / 180, b = (f - s.formant2) / 260;
        weight[h] = std::exp(-a * a) + 0.6 * std::exp(-b * b) + 0.08 / double(h);
      }
    }
    // sin(h * phase) for every harmonic from the first two by the
    // angle-sum recurrence, instead of a sine call each.
    const double c2 = 2 * std::cos(phase);
    double below = 0, here = std::sin(phase), v = 0;
    for (size_t h = 1; double(h) * f0 < kTop && h < weight.size(); ++h) {
      v += weight[h] * here;
      const double next = c2 * here - below;
      below = here;
      here = next;
    }
    const double env = std::sin(3.14159265358979 * u);
    run[size_t(i)] = s.gain * env * env * v * 0.3;
  }
  out.AddSpan(start, run.data(), run.size(), s.pan);
}

}  // namespace content
