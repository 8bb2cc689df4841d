#pragma once
// Boxes for the navigation tests: the real box collider, since navigation
// builds from what physics collides with.
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace navtest {

using TestBoxCollider = engine::BoxCollider;

// A box in the scene, walkable on top when area >= 0.
engine::SceneObject& AddBox(engine::Scene& scene, const char* name, engine::vec3 min, engine::vec3 max, int area);

}  // namespace navtest
