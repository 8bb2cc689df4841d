#include "content/SceneRegistry.h"

#include "content/scenes/FlowScenes.h"
#include "content/scenes/KitTestScene.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/OpenWorldScene.h"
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

constexpr Builder kBuilders[] = {
    // The start-up path: splash, intro, and the replay scene the menu's
    // "PlayPrevious" and open-world buttons open by position.
    {"Splash", 0, &BuildSplash},
    {"Intro", 1, &BuildIntro},
    {"Replay", 2, &BuildReplay},
    {"LoadingScene", 5, &BuildLoadingScene},
    {"Menu", 4, &BuildMenu},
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
    // The kits at work: traffic round a block, a car, a bike, walkers.
    {"KitTest", -1, &BuildKitTest},
    // The generated city with a camera to look round it, by name only.
    {"CityView", -1, &BuildCityView},
};
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  for (const Builder& b : kBuilders) scenes.Register(b.name, b.buildIndex, b.build);
}

}  // namespace content
