/*
 * Steps the scene's enabled particle systems by the frame's delta time.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/ParticleSystem.h"

namespace engine::render {

void RenderWorld::FrameUpdate(float dt) {
  for (ParticleSystem* p : particles) p->Advance(dt);
}

}  // namespace engine::render
