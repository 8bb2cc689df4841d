// Every gameplay scene builds every level it offers: the controller finds
// each reference and table entry it needs, and the player ends up in the
// level, on its ground.
#include <gtest/gtest.h>

#include <string>

#include "content/SceneRegistry.h"
#include "content/scenes/ModeScenes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/audio/SoundManger.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

namespace {

class ModeScenesTest : public testing_support::SceneFixture {};

TEST_F(ModeScenesTest, EveryModeSceneBuildsEveryLevel) {
  content::RegisterScenes(engine().scenes());
  struct Case {
    const char* scene;
    int mode;
    int levels;
  };
  const Case cases[] = {
      {"GamePlay", GameMode::None, 1},          {"GamePlay", GameMode::OpenWorld, 1},
      {"OpenWorld", GameMode::OpenWorld, 1},    {"Chasing", GameMode::Chase, content::kChaseLevels},
      {"MegaRamp", GameMode::MegaRamp, content::kMegaRampLevels},
      {"OpenShooting", GameMode::Shooting, content::kShootingLevels},
      {"Racing", GameMode::Racing, content::kRacingLevels}, {"StuntMode", GameMode::Stunt, content::kStuntLevels},
  };
  // What the command line checks --level against, before anything loads.
  for (const Case& c : cases) EXPECT_EQ(content::ModeLevelCount(content::ModeOfScene(c.scene)), c.levels) << c.scene;
  for (const Case& c : cases)
    for (int level = 0; level < c.levels; ++level) {
      SCOPED_TRACE(std::string(c.scene) + " mode " + std::to_string(c.mode) + " level " + std::to_string(level));
      GlobalConstant::Reset();
      GlobalConstant::Mode = c.mode;
      GlobalConstant::currentLevel = level;
      GlobalConstant::vehicleType = 1 + level % 3;
      engine::Log::Clear();
      ASSERT_TRUE(engine().scenes().LoadNow(c.scene));
      StepSeconds(1.5f);
      for (const std::string& line : engine::Log::Lines())
        EXPECT_EQ(line.find("GameController"), std::string::npos) << line;
      GameController* gc = GameController::Instance.get();
      ASSERT_TRUE(gc);
      EXPECT_EQ(content::ModeOfScene(c.scene), gc->modeOfScene);
      // The race hands its car to MainPlayer only; every other set-up keeps
      // what it placed as the reset's subject.
      engine::SceneObject* placed = c.mode == GameMode::Racing ? gc->MainPlayer.get() : gc->playerObject();
      ASSERT_TRUE(placed);
      EXPECT_TRUE(placed->activeInHierarchy());
      EXPECT_TRUE(gc->Canvas->activeSelf());
      EXPECT_TRUE(gc->camera->activeSelf());
      ASSERT_TRUE(SoundManger::Instance);
      EXPECT_TRUE(SoundManger::Instance->sourcePlaying->isPlaying());
      // Standing or parked on the level's ground (a start deck may stand
      // high), not falling through it: solid floor just under it.
      const engine::vec3 at = placed->transform().position();
      EXPECT_GT(at.y, -0.5f);
      bool floor = false;
      for (const engine::RaycastHit& hit :
           engine::Physics::RaycastAll(at + engine::vec3(0, 0.5f, 0), engine::vec3(0, -1, 0), 4.f))
        if (hit.collider && !hit.collider->isTrigger() && hit.rigidbody == nullptr) floor = true;
      EXPECT_TRUE(floor) << "nothing solid under " << placed->name() << " at y " << at.y;
    }
}

}  // namespace
