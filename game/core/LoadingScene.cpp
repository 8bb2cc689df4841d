#include "game/core/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GlobalConstant.h"

namespace {
// Modes without a scene of their own (none chosen, fighting, anything
// unknown) get nullptr; the loading screen sends those back to the menu.
const char* SceneForMode(int mode) {
  switch (mode) {
    case GameMode::Chase: return "Chasing";
    case GameMode::MegaRamp: return "MegaRamp";
    case GameMode::Shooting: return "OpenShooting";
    case GameMode::Racing: return "Racing";
    case GameMode::OpenWorld: return "OpenWorld";
    case GameMode::Stunt: return "StuntMode";
    default: return nullptr;
  }
}
}  // namespace

void LoadingScene::Start() { Invoke<&LoadingScene::LoadScene>(1.f); }

void LoadingScene::LoadScene() {
  const int mode = GlobalConstant::Mode;
  const char* name = SceneForMode(mode);
  if (!name) {
    // Staying on a loading screen forever is the one thing we must not do.
    engine::Log::Warning("LoadingScene: mode ", mode, " has no scene of its own; opening Menu");
    name = "Menu";
  }
  // Progress is not watched: the loading screen shows until the swap.
  engine::Engine::Current()->scenes().LoadSceneAsync(name);
}
