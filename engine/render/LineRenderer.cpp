/*
 * Puts a line into its scene's RenderWorld list on enable and takes it out again on disable.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine::render {

void LineRenderer::OnEnable() { RenderWorld::Add(scene().System<RenderWorld>().lines, this); }
void LineRenderer::OnDisable() { RenderWorld::Remove(scene().System<RenderWorld>().lines, this); }

}  // namespace engine::render
