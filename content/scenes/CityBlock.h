#pragma once
// A stand-in city for the open-world scenes: ground, a crossroads and a few
// buildings. The generated city replaces it behind this one call.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

void BuildOpenWorldCity(engine::Scene& s, engine::Transform& root);

}  // namespace content
