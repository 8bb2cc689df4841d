#pragma once
// The OpenAL Soft backend: a real output device for the windowed game, or
// the loopback device (ALC_SOFT_loopback) that mixes into memory on demand,
// which tests use to hear what the engine asked for. No OpenAL type leaves
// this module.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALBackend : public AudioBackend {
 public:
  // Null, with the reason in error, when no device can be opened.
  static std::unique_ptr<OpenALBackend> OpenDevice(std::string& error);
  static std::unique_ptr<OpenALBackend> OpenLoopback(int sampleRate, std::string& error);
  ~OpenALBackend() override;

  const char* name() const override;
  VoiceId Start(const AudioClipPtr& clip, float offsetSeconds, const VoiceSettings& settings) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  void SetListener(const ListenerPose& pose) override;
  void EndFrame() override;

  // Loopback only: mixes the next frames of stereo float output into out
  // (2 * frames samples, left first).
  void Render(std::vector<float>& out, int frames);
  bool isLoopback() const;
  size_t voiceCount() const;

 private:
  struct Impl;
  explicit OpenALBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
