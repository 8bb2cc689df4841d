#pragma once
// A synthesized clip: plain samples, interleaved when stereo, ready for an
// audio source to play. Nothing here touches an audio device.
#include <string>
#include <vector>

namespace content {

inline constexpr int kSampleRate = 44100;

struct SoundClip {
  std::string name;
  int sampleRate = kSampleRate;
  int channels = 1;
  bool loop = false;  // made to repeat: its end runs into its start
  std::vector<float> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

}  // namespace content
