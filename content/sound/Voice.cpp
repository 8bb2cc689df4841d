#include "content/sound/Voice.h"

#include <cmath>
#include <vector>

namespace content {

void Speak(LoopBuffer& out, const Syllable& s) {
  constexpr double kRate = 44100.0, kTwoPi = 6.283185307179586;
  const long long start = static_cast<long long>(std::llround(s.at * kRate));
  const int frames = static_cast<int>(s.length * kRate);
  double phase = 0;
  std::vector<double> run(size_t(frames > 0 ? frames : 0));
  for (int i = 0; i < frames; ++i) {
    const double u = static_cast<double>(i) / frames;
    const double f0 = s.pitchStart + (s.pitchEnd - s.pitchStart) * u;
    phase += kTwoPi * f0 / kRate;
    double v = 0;
    for (int h = 1; h * f0 < 4000; ++h) {
      const double f = h * f0;
      const double w = std::exp(-std::pow((f - s.formant1) / 180, 2)) +
                       0.6 * std::exp(-std::pow((f - s.formant2) / 260, 2)) + 0.08 / h;
      v += w * std::sin(h * phase);
    }
    const double env = std::sin(3.14159265358979 * u);
    run[size_t(i)] = s.gain * env * env * v * 0.3;
  }
  out.AddSpan(start, run.data(), run.size(), s.pan);
}

}  // namespace content
