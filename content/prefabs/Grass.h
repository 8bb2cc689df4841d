#pragma once
// Tufts of tall grass that sway in the wind: a few blades in one mesh whose
// material carries the wind ("_WaveAndDistance") and the component that
// keeps its phase drifting. Scattered over parks and verges.
#include <cstdint>

#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

engine::SceneObject& GrassTuft(engine::Scene& s, engine::vec3 at, float yaw, engine::Transform* parent);

// count tufts at random over the rectangle (min and max corners on the
// ground, at height y), the same ones for the same seed; points inside keepClear (if it
// is not empty) are skipped.
void ScatterGrass(engine::Scene& s, engine::Transform* parent, engine::vec2 min, engine::vec2 max, float y,
                  int count, uint32_t seed, engine::vec2 keepClearMin = {0, 0},
                  engine::vec2 keepClearMax = {0, 0});

}  // namespace content
