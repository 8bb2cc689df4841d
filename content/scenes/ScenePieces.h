#pragma once
// Small builders the mode scenes share: props, solid props, spawn markers
// and walkable ground.
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

engine::SceneObject& Prop(engine::Scene& s, const char* name, std::shared_ptr<engine::render::Mesh> mesh,
                          engine::vec4 color, engine::vec3 pos, float yaw = 0.f, engine::Transform* parent = nullptr);
// A prop with a box collider of the given size, resting on pos.
engine::SceneObject& SolidBox(engine::Scene& s, const char* name, engine::vec3 size, engine::vec4 color,
                              engine::vec3 pos, float yaw = 0.f, engine::Transform* parent = nullptr);
// A ramp the cars can drive up: the drawn wedge and a tilted box collider.
engine::SceneObject& SolidRamp(engine::Scene& s, const char* name, engine::vec3 size, engine::vec4 color,
                               engine::vec3 pos, float yaw = 0.f, engine::Transform* parent = nullptr);
// An empty object that only marks a place and a heading.
engine::SceneObject& Marker(engine::Scene& s, const char* name, engine::vec3 pos, float yaw = 0.f,
                            engine::Transform* parent = nullptr);
// Flat ground tagged "ground", its top at y = 0.
engine::SceneObject& Ground(engine::Scene& s, engine::vec2 size, engine::vec4 color, engine::Transform* parent);

}  // namespace content
