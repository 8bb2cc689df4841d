#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::FrameUpdate(float dt) {
  for (AudioSource* s : sources_) s->Advance(dt);
}

}  // namespace engine
