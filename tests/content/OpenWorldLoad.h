#pragma once
// The real open world, loaded as the menu's open-world button starts it:
// the game's state cleared and the mode set before the scene is built.
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GlobalConstant.h"

namespace content_test {

inline bool LoadOpenWorld(engine::Engine& engine) {
  if (!engine.scenes().Find("OpenWorld")) content::RegisterScenes(engine.scenes());
  GlobalConstant::Reset();
  GlobalConstant::Mode = GameMode::OpenWorld;
  return engine.scenes().LoadNow("OpenWorld");
}

}  // namespace content_test
