/*
 * Keeps the component in its scene's list of drawn meshes while it is enabled, and out of it
 * otherwise.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine::render {

void MeshRenderer::OnEnable() { RenderWorld::Add(scene().System<RenderWorld>().meshes, this); }
void MeshRenderer::OnDisable() { RenderWorld::Remove(scene().System<RenderWorld>().meshes, this); }

}  // namespace engine::render
