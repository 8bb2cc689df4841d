#pragma once
// A walled courtyard with a ceiling, for the character that walks on any
// surface: leap onto a wall with Space, walk up it and onto the ceiling.
// Reached by name only.
namespace engine {
class Scene;
}

namespace content {

void BuildWallWalk(engine::Scene& scene);

}  // namespace content
