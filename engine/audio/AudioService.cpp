/*
 * Owns one backend, chosen at creation: the output device if it opens, otherwise the silent one.
 * Static callers reach it through the current engine, and get null when there is no engine or no
 * audio service.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioService::AudioService(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  // A volume set before this service existed was only stored in AudioListener, so the new backend
  // is told here.
  backend_->SetMasterVolume(AudioListener::volume());
}

std::unique_ptr<AudioService> AudioService::Silent() {
  return std::make_unique<AudioService>(std::make_unique<SilentAudioBackend>());
}

std::unique_ptr<AudioService> AudioService::ForOutputDevice() {
  std::string error;
  if (auto device = OpenALBackend::OpenDevice(error))
    return std::make_unique<AudioService>(std::move(device));
  Log::Warning("audio: ", error, "; the game runs silent");
  return Silent();
}

void AudioService::EndFrame() {
  backend_->SetMasterVolume(AudioListener::volume());
  backend_->EndFrame();
}

AudioBackend* AudioService::Backend() {
  Engine* e = Engine::Current();
  AudioService* s = e ? e->Service<AudioService>() : nullptr;
  return s ? s->backend_.get() : nullptr;
}

}  // namespace engine
