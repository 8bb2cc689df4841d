// The hero's car steps and the passenger's mirror of them are one type: the
// passenger's steps drive the same animator "CarStatus" numbers, so two
// copies could drift apart without a compiler noticing.
#include <gtest/gtest.h>

#include <type_traits>

#include "game/npc/AIPassenger.h"
#include "game/vehicles/DriveVehicle.h"

namespace {

TEST(PlayerCarStatusTest, HeroAndPassengerShareOneStepType) {
  EXPECT_TRUE((std::is_same_v<DriveVehicle::PlayerCarStatus, AIPassenger::PlayerCarStatus>));
}

}  // namespace
