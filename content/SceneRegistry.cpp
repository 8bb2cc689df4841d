#include "content/SceneRegistry.h"

#include "content/scenes/CityViewScene.h"
#include "content/scenes/RenderTestScene.h"
#include "engine/core/SceneManager.h"

namespace content {
namespace {
struct Builder {
  const char* name;
  int buildIndex;
  void (*build)(engine::Scene&);
};

// An empty stage: the program runs its frame loop before the game's scenes
// exist, and tests load it when they need a blank scene.
void BuildEmpty(engine::Scene& scene) { scene.CreateObject("Stage"); }

constexpr Builder kBuilders[] = {
    {"Empty", 0, &BuildEmpty},
    // A renderer showcase, reached by name only.
    {"RenderTest", -1, &BuildRenderTest},
    // The generated city with a camera to look round it, by name only.
    {"CityView", -1, &BuildCityView},
};
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  for (const Builder& b : kBuilders) scenes.Register(b.name, b.buildIndex, b.build);
}

}  // namespace content
