#include "content/SceneRegistry.h"

#include "content/scenes/ModeScenes.h"
#include "content/scenes/OpenWorldScene.h"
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
    // The gameplay scenes, after the splash, intro, replay (0-2) and before
    // and around "Menu" (4) and "LoadingScene" (5).
    {"GamePlay", 3, &BuildOpenWorldScene},
    {"Chasing", 6, &BuildChasingScene},
    {"MegaRamp", 7, &BuildMegaRampScene},
    {"OpenShooting", 8, &BuildOpenShootingScene},
    {"Racing", 9, &BuildRacingScene},
    {"OpenWorld", 10, &BuildOpenWorldScene},
    {"StuntMode", 11, &BuildStuntModeScene},
    // A renderer showcase, reached by name only.
    {"RenderTest", -1, &BuildRenderTest},
};
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  for (const Builder& b : kBuilders) scenes.Register(b.name, b.buildIndex, b.build);
}

}  // namespace content
