/*
 * Makes clips along two paths: samples handed over up front and checked in the constructor, or a
 * future whose body is taken at the first read. FromPcm16 and Load turn their input into floats
 * and end in FromFloat. Both paths fill the same fields, and settled_ tells readers whether those
 * fields are ready, so ToPcm16 reads through data() without knowing how the clip was made.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(interleaved)) {
  assert((channels == 1 || channels == 2) && "mono or stereo");
  assert(sampleRate > 0);
  assert(samples_.size() % size_t(channels) == 0 && "whole frames only");
}

// One channel and 44100 Hz only hold the place until Settle overwrites them. Setting settled_ to
// false overrides its default of true and sends the first read into Settle.
AudioClip::AudioClip(std::string name, std::future<Body> body, std::function<void()> hasten)
    : name_(std::move(name)),
      channels_(1),
      sampleRate_(44100),
      pending_(std::move(body)),
      hasten_(std::move(hasten)),
      settled_(false) {
  assert(pending_.valid());
}

// Readers that arrive together wait in call_once until one of them has filled the fields, because
// a future gives up its value a single time. Moving hasten_ out before the call also frees
// whatever it captured once it returns.
void AudioClip::Settle() const {
  std::call_once(settle_, [this] {
    if (hasten_) std::exchange(hasten_, nullptr)();
    Body b = pending_.get();
    assert((b.channels == 1 || b.channels == 2) && "mono or stereo");
    assert(b.sampleRate > 0);
    assert(b.interleaved.size() % size_t(b.channels) == 0 && "whole frames only");
    channels_ = b.channels;
    sampleRate_ = b.sampleRate;
    samples_ = std::move(b.interleaved);
    // Must stay last: this release store pairs with the acquire load in Settled(), so a thread
    // that sees true also sees the fields written above.
    settled_.store(true, std::memory_order_release);
  });
}

AudioClipPtr AudioClip::Deferred(std::string name, std::future<Body> body, std::function<void()> hasten) {
  return std::make_shared<AudioClip>(std::move(name), std::move(body), std::move(hasten));
}

AudioClipPtr AudioClip::FromFloat(std::string name, std::vector<float> interleaved, int channels,
                                  int sampleRate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(interleaved), channels, sampleRate);
}

AudioClipPtr AudioClip::FromPcm16(std::string name, const std::vector<int16_t>& interleaved, int channels,
                                  int sampleRate) {
  std::vector<float> f(interleaved.size());
  // -32768 becomes exactly -1, while 32767 becomes a little less than 1.
  for (size_t i = 0; i < f.size(); ++i) f[i] = float(interleaved[i]) / 32768.0f;
  return FromFloat(std::move(name), std::move(f), channels, sampleRate);
}

AudioClipPtr AudioClip::Load(const std::string& path) {
  WavData wav;
  std::string error;
  if (!ReadWav(path, wav, error)) {
    Log::Error("audio: cannot load ", path, ": ", error);
    return nullptr;
  }
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept. "sounds/horn.wav" gives
  // "horn", and "a.b.wav" gives "a.b", since only the last dot counts.
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return FromFloat(std::move(name), std::move(wav.interleaved), wav.channels, wav.sampleRate);
}

std::vector<int16_t> AudioClip::ToPcm16() const {
  const std::vector<float>& in = data();
  std::vector<int16_t> out(in.size());
  for (size_t i = 0; i < out.size(); ++i) {
    // The inverse of FromPcm16's scale, so 16-bit samples survive a round trip.
    long v = std::lround(double(in[i]) * 32768.0);
    // A sample of 1.0 scales to 32768, one more than int16_t holds, so it is clipped to 32767.
    out[i] = int16_t(std::clamp(v, -32768L, 32767L));
  }
  return out;
}

}  // namespace engine
