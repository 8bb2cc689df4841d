/*
 * Keeps an enabled light in its scene's RenderWorld list, so OnEnable and OnDisable must stay
 * paired.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine::render {

void Light::OnEnable() { RenderWorld::Add(scene().System<RenderWorld>().lights, this); }
void Light::OnDisable() { RenderWorld::Remove(scene().System<RenderWorld>().lights, this); }

}  // namespace engine::render
