/*
 * Switches off the mesh renderer on its own object at start, if there is one.
 */
#include "game/missions/Waypoint.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

void Waypoint::Start() {
  if (auto* renderer = GetComponent<engine::render::MeshRenderer>()) renderer->SetEnabled(false);
}
