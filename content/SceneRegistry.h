#pragma once
// Every scene of the game, registered under its name and build position
// (like a spawn table: name -> builder).
#include <string_view>

namespace engine {
class SceneManager;
}

namespace content {

// Also tells the profile how many characters, vehicles and guns there are.
void RegisterScenes(engine::SceneManager& scenes);

// How many levels mode `mode` builds (numbered from 0); 0 means none chosen
// and builds the open world's one level. A mode outside 0..7 has none.
int ModeLevelCount(int mode);

// The mode a scene plays when it is started with none chosen (its
// controller's own), or 0 for scenes that are no mode's.
int ModeOfScene(std::string_view scene);

}  // namespace content
