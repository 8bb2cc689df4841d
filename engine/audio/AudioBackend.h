#pragma once
// Where voices are heard. The engine keeps every source's play state itself,
// on game time; a backend only mirrors it: start a clip at an offset, follow
// gain, pitch and pause, stop. So the silent backend of tests and headless
// runs and the OpenAL device of the windowed game agree on what plays.
#include <cstdint>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Mathf.h"

namespace engine {

using VoiceId = uint32_t;  // 0 is never a voice

struct VoiceSettings {
  float gain = 1;   // the source's volume (times a one-shot's scale); not the master volume
  float pitch = 1;  // already multiplied by the time scale
  bool loop = false;
  bool paused = false;
  // A spatial voice is panned from its world position as the listener
  // hears it; its fall-off with distance is already in gain. A flat voice
  // sounds at the listener, whatever its source's place.
  bool spatial = false;
  vec3 position{0.f};
};

// Where the scene is heard from, in world space (the engine's left-handed
// axes: x right, y up, z forward).
struct ListenerPose {
  vec3 position{0.f};
  vec3 forward{0.f, 0.f, 1.f};
  vec3 up{0.f, 1.f, 0.f};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts clip at offsetSeconds into it; 0 when the voice cannot be made
  // (the engine's play state goes on regardless).
  virtual VoiceId Start(const AudioClipPtr& clip, float offsetSeconds, const VoiceSettings& settings) = 0;
  virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // The master volume, 0 to 1, over every voice.
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetListener(const ListenerPose& pose) { (void)pose; }
  // Once a frame, after everything played: free what no voice needs.
  virtual void EndFrame() {}
};

// Plays nothing and remembers what it was told, so tests can see the voices
// the engine keeps alive.
class SilentAudioBackend : public AudioBackend {
 public:
  struct Voice {
    AudioClipPtr clip;
    float offset = 0;
    VoiceSettings settings;
  };
  const char* name() const override { return "silent"; }
  VoiceId Start(const AudioClipPtr& clip, float offsetSeconds, const VoiceSettings& s) override {
    voices_[++next_] = {clip, offsetSeconds, s};
    return next_;
  }
  void Update(VoiceId v, const VoiceSettings& s) override {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.settings = s;
  }
  void Stop(VoiceId v) override { voices_.erase(v); }
  void SetMasterVolume(float v) override { master_ = v; }
  void SetListener(const ListenerPose& pose) override { listener_ = pose; }

  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  float masterVolume() const { return master_; }
  const ListenerPose& listener() const { return listener_; }

 private:
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
  float master_ = 1;
  ListenerPose listener_;
};

}  // namespace engine
