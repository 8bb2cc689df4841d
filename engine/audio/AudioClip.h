#pragma once
// A sound held in memory: interleaved samples in [-1, 1], one or two
// channels, at a sample rate. Made in code (the city's procedural sounds) or
// read from a small WAV file the project owns. Immutable once made and
// shared: every source that plays it holds the same samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // interleaved holds frames * channels samples, left first for stereo.
  static AudioClipPtr FromFloat(std::string name, std::vector<float> interleaved, int channels,
                                int sampleRate);
  static AudioClipPtr FromPcm16(std::string name, const std::vector<int16_t>& interleaved, int channels,
                                int sampleRate);
  // Reads a PCM 16-bit or 32-bit float WAV; logs why and returns null when
  // the file is missing or not one of those.
  static AudioClipPtr Load(const std::string& path);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  // Sample frames per channel.
  size_t samples() const { return samples_.size() / size_t(channels_); }
  // Seconds at pitch 1.
  float length() const { return float(double(samples()) / sampleRate_); }
  const std::vector<float>& data() const { return samples_; }
  // The samples as signed 16-bit, rounded and clipped, for devices and files.
  std::vector<int16_t> ToPcm16() const;

  AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate);

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
