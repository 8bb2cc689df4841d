#pragma once
// The last touches every clip gets: peaks at a comfortable level and soft
// edges on one-shots so nothing clicks.
#include <vector>

namespace content {

inline constexpr float kPeakLevel = 0.7079f;  // -3 dBFS

void NormalisePeak(std::vector<float>& samples, float peak = kPeakLevel);
// Raised-cosine fades at both ends of an interleaved buffer.
void FadeEdges(std::vector<float>& samples, int channels, int rate, double inSeconds, double outSeconds);

}  // namespace content
