// Every vehicle the menu offers for the mega ramp makes the jump: held
// throttle from the top deck lands it on the landing deck of both ramps
// the controller draws, and nothing ends the level on the way.
#include <gtest/gtest.h>

#include <string>

#include "content/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

namespace {

class MegaRampJumpTest : public testing_support::SceneFixture {};

bool Landed() {
  for (const std::string& line : engine::Log::Lines())
    if (line.find("isCollision_On") != std::string::npos) return true;
  return false;
}

TEST_F(MegaRampJumpTest, EveryVehicleTypeLandsOnTheDeckOfEitherRamp) {
  content::RegisterScenes(engine().scenes());
  for (int vehicleType : {1, 2, 3})
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE("vehicle type " + std::to_string(vehicleType) + ", draw " + std::to_string(seed));
      GlobalConstant::Reset();
      GlobalConstant::Mode = GameMode::MegaRamp;
      GlobalConstant::vehicleType = vehicleType;
      engine::Random::Seed(seed);  // which ramp, which truck or novelty
      engine::Log::Clear();
      ASSERT_TRUE(engine().scenes().LoadNow("MegaRamp"));
      Step(2);
      engine::Input::FeedKey("W", true);
      for (int i = 0; i < 60 * 14 && !Landed() && !GlobalConstant::isGameOver; ++i) Step();
      engine::Input::FeedKey("W", false);
      const GameController* gc = GameController::Instance.get();
      ASSERT_TRUE(gc && gc->MainPlayer);
      EXPECT_TRUE(Landed()) << gc->MainPlayer->name() << " did not reach the deck, stopped at "
                            << gc->MainPlayer->transform().position().z;
      EXPECT_FALSE(GlobalConstant::isGameOver) << gc->MainPlayer->name();
    }
}

}  // namespace
