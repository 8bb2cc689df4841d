// The mode scenes' cars are the vehicle kit's: the player's car is handed
// to the player and the car camera follows it; the race rivals drive the
// track on the kit's AI.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleCamera.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class ModeCarsTest : public testing_support::SceneFixture {};

TEST_F(ModeCarsTest, ThePlayerDrivesTheModeCarAndTheRivalsRace) {
  content::RegisterScenes(engine().scenes());
  struct Case {
    const char* scene;
    int mode;
  };
  for (const Case c : {Case{"Chasing", GameMode::Chase}, Case{"Racing", GameMode::Racing}, Case{"StuntMode", GameMode::Stunt}}) {
    SCOPED_TRACE(c.scene);
    GlobalConstant::Reset();
    GlobalConstant::Mode = c.mode;
    ASSERT_TRUE(engine().scenes().LoadNow(c.scene));
    StepSeconds(1.f);
    GameController* gc = GameController::Instance.get();
    ASSERT_TRUE(gc && gc->MainPlayer);
    auto* ai = gc->MainPlayer->GetComponent<kits::VehicleAI>();
    ASSERT_TRUE(ai);
    EXPECT_EQ(ai->vehicleStatus, kits::VehicleStatus::Player);
    ASSERT_TRUE(gc->vehicleCamera);
    EXPECT_EQ(gc->vehicleCamera->target.get(), gc->MainPlayer.get());
    if (c.mode == GameMode::Stunt) {
      // The throttle key drives it off its start.
      const vec3 from = gc->MainPlayer->transform().position();
      engine::Input::FeedKey("W", true);
      StepSeconds(3.f);
      engine::Input::FeedKey("W", false);
      EXPECT_GT(glm::distance(gc->MainPlayer->transform().position(), from), 5.f);
    }
    if (c.mode != GameMode::Racing) continue;

    std::map<kits::VehicleAI*, vec3> grid;
    for (auto& o : scene().objects())
      if (o->name().rfind("AI Racer", 0) == 0)
        if (auto* r = o->GetComponent<kits::VehicleAI>()) grid[r] = r->transform().position();
    ASSERT_GE(grid.size(), 2u);
    // Held on the grid until "GO" (4 s in), then away.
    StepSeconds(2.5f);
    for (auto& [racer, from] : grid) EXPECT_LT(glm::distance(racer->transform().position(), from), 0.5f);
    StepSeconds(8.f);
    for (auto& [racer, from] : grid) {
      SCOPED_TRACE(racer->object().name());
      EXPECT_EQ(racer->vehicleStatus, kits::VehicleStatus::AI);
      EXPECT_GT(glm::distance(racer->transform().position(), from), 30.f) << racer->stateText;
    }
  }
}

}  // namespace
