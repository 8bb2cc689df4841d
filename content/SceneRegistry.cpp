#include "content/SceneRegistry.h"

#include "content/scenes/CityViewScene.h"
#include "content/scenes/FlowScenes.h"
#include "content/scenes/KitTestScene.h"
#include "content/scenes/MenuData.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/scenes/RenderTestScene.h"
#include "content/scenes/WallWalkScene.h"
#include "engine/core/SceneManager.h"
#include "game/core/Data.h"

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
    // The wall walker's courtyard: floors, walls and a ceiling to walk on.
    {"WallWalk", -1, &BuildWallWalk},
    // The generated city with a camera to look round it, by name only.
    {"CityView", -1, &BuildCityView},
};
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  for (const Builder& b : kBuilders) scenes.Register(b.name, b.buildIndex, b.build);
  Data::SetItemCounts(
      {int(menu_data::kCharacters.size()), int(menu_data::kCars.size()), int(menu_data::kGuns.size())});
}

int ModeOfScene(std::string_view scene) {
  if (scene == "Chasing") return 1;
  if (scene == "MegaRamp") return 2;
  if (scene == "OpenShooting") return 3;
  if (scene == "Racing") return 4;
  if (scene == "GamePlay" || scene == "OpenWorld") return 6;
  if (scene == "StuntMode") return 7;
  return 0;
}

int ModeLevelCount(int mode) {
  switch (mode) {
    case 0:
      return 1;
    case 1:
      return kChaseLevels;
    case 2:
      return kMegaRampLevels;
    case 3:
      return kShootingLevels;
    case 4:
      return kRacingLevels;
    case 5:
      return menu_data::kLevelsPerMode;  // the menu's fight panel; no scene of its own
    case 6:
      return 1;
    case 7:
      return kStuntLevels;
    default:
      return 0;
  }
}

}  // namespace content
