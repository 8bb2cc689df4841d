/*
 * Keeps the master volume and the listener's pose in static state, and passes each change on to
 * the running backend when there is one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
  // std::clamp would let NaN through, so NaN becomes silence.
  volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
  if (AudioBackend* b = AudioService::Backend()) b->SetMasterVolume(volume_);
}

void AudioListener::SetPose(const ListenerPose& pose) {
  pose_ = pose;
  if (AudioBackend* b = AudioService::Backend()) b->SetListener(pose_);
}

}  // namespace engine
