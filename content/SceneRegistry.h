#pragma once
// Every scene of the game, registered under its name and build position
// (like a spawn table: name -> builder).
namespace engine {
class SceneManager;
}

namespace content {

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
