#pragma once
// The open world: "GamePlay" (the start-up path's scene) and "OpenWorld".
namespace engine {
class Scene;
}

namespace content {

void BuildOpenWorldScene(engine::Scene& s);

}  // namespace content
