#pragma once
// The per-scene list of everything the renderer draws, kept up to date by
// the components themselves in OnEnable / OnDisable so a frame never walks
// the whole object list, plus the scene's sky and fog.
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/SceneSystem.h"

namespace engine {
class Scene;
}

namespace engine::render {

class MeshRenderer;
class Camera;
class Light;
class LineRenderer;
class ParticleSystem;

enum class FogMode { Off, Linear, Exponential };

struct Environment {
  vec4 skyZenith{0.32f, 0.55f, 0.88f, 1};
  vec4 skyHorizon{0.78f, 0.86f, 0.93f, 1};
  vec4 groundColor{0.35f, 0.33f, 0.3f, 1};  // the ambient light from below
  float ambientIntensity = 0.45f;
  FogMode fog = FogMode::Linear;
  vec4 fogColor{0.78f, 0.86f, 0.93f, 1};
  float fogStart = 60, fogEnd = 300;  // linear
  float fogDensity = 0.01f;           // exponential
};

class RenderWorld : public SceneSystem {
 public:
  explicit RenderWorld(Scene&) {}
  void FrameUpdate(float dt) override;  // advances particles in game time

  Environment environment;

  std::vector<MeshRenderer*> meshes;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<LineRenderer*> lines;
  std::vector<ParticleSystem*> particles;

  template <typename T>
  static void Add(std::vector<T*>& list, T* item) { list.push_back(item); }
  template <typename T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) {
        list[i] = list.back();
        list.pop_back();
        return;
      }
  }
};

}  // namespace engine::render
