#pragma once
// A sound held in memory: interleaved samples in [-1, 1], one or two
// channels, at a sample rate. Made in code (the city's procedural sounds) or
// read from a small WAV file the project owns. Immutable once made and
// shared: every source that plays it holds the same samples.
//
// A clip may be handed out before its samples exist (made on a worker while
// the scene builds): the first read of anything but its name waits for them,
// so whoever plays it hears exactly what a clip made on the spot would hold.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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

  // What a deferred clip waits for.
  struct Body {
    std::vector<float> interleaved;
    int channels = 1;
    int sampleRate = 44100;
  };
  // `hasten`, when given, is called once before the first read waits: a
  // maker that has not begun may make the body right there, so a clip
  // wanted at once never queues behind clips nobody plays yet.
  static AudioClipPtr Deferred(std::string name, std::future<Body> body, std::function<void()> hasten = {});

  const std::string& name() const { return name_; }
  int channels() const { return Settled().channels_; }
  int frequency() const { return Settled().sampleRate_; }
  // Sample frames per channel.
  size_t samples() const { return Settled().samples_.size() / size_t(channels_); }
  // Seconds at pitch 1.
  float length() const { return float(double(samples()) / sampleRate_); }
  const std::vector<float>& data() const { return Settled().samples_; }
  // The samples as signed 16-bit, rounded and clipped, for devices and files.
  std::vector<int16_t> ToPcm16() const;

  AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate);
  AudioClip(std::string name, std::future<Body> body, std::function<void()> hasten);

 private:
  // Takes a deferred clip's body on its first read, once.
  const AudioClip& Settled() const {
    if (!settled_.load(std::memory_order_acquire)) Settle();
    return *this;
  }
  void Settle() const;

  std::string name_;
  mutable int channels_;
  mutable int sampleRate_;
  mutable std::vector<float> samples_;
  mutable std::future<Body> pending_;
  mutable std::function<void()> hasten_;
  mutable std::once_flag settle_;
  mutable std::atomic<bool> settled_{true};
};

}  // namespace engine
