#pragma once
// The scene's sound manager with every clip the game plays, synthesized
// once per run and shared by every scene that follows.
namespace engine {
class Scene;
}
class SoundManger;

namespace content {

SoundManger& BuildSoundManager(engine::Scene& scene);

}  // namespace content
