#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void AudioSystem::FrameUpdate(float dt) {
  // The ears first, so every voice of the frame is heard from the same place.
  if (render::Camera* cam = render::Camera::main()) {
    const Transform& t = cam->transform();
    AudioListener::SetPose({t.position(), t.forward(), t.up()});
  }
  for (AudioSource* s : sources_) s->Advance(dt);
}

}  // namespace engine
