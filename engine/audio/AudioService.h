#pragma once
// The engine service that owns the sound device. The windowed game asks for
// the output device and falls back to silence, with one log line, when there
// is none; headless runs and tests use the silent backend. Sources find the
// backend through Backend(); without an audio service they keep their play
// state all the same and nothing is heard.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioService : public EngineService {
 public:
  explicit AudioService(std::unique_ptr<AudioBackend> backend);
  static std::unique_ptr<AudioService> Silent();
  static std::unique_ptr<AudioService> ForOutputDevice();

  // After the interface pass: the frame's master volume, then housekeeping.
  int order() const override { return 200; }
  void EndFrame() override;

  AudioBackend& backend() { return *backend_; }
  // The running engine's backend, or null when it has no audio service.
  static AudioBackend* Backend();

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
