#include "tests/game/vehicles/VehicleFixture.h"

#include "engine/input/Input.h"
#include "game/economy/AchievementUpdater.h"

namespace vehicle_test {
namespace {

class DriveVehicleTest : public VehicleFixture {};

// The whole round trip: F beside the car, seated and driving it with the
// car camera, F again, and back on foot with his own parts and camera.
TEST_F(DriveVehicleTest, CarRoundTripSwapsStatusTagAndCameras) {
  Build({});
  TapF();
  EXPECT_TRUE(drive().gettingOnCar);
  ASSERT_TRUE(StepUntilSeated());
  Step(2);
  EXPECT_EQ(ai().vehicleStatus, kits::VehicleStatus::Player);
  EXPECT_TRUE(car->CompareTag("P_Vehicle"));
  EXPECT_TRUE(GlobalConstant::isOnVehicle);
  EXPECT_TRUE(GlobalConstant::inCar);
  EXPECT_TRUE(carCamera->enabled());
  EXPECT_EQ(carCamera->target.get(), car);
  EXPECT_FALSE(footCamera->enabled());
  EXPECT_TRUE(hero->GetComponent<engine::RigidBody>()->isKinematic);
  EXPECT_LT(std::abs(carSpeed()), 1.f) << "getting in must not shove the car";
  // The driver was thrown out onto the street.
  EXPECT_FALSE(car->GetComponent<CarComponents>()->driver);

  TapF();
  EXPECT_EQ(ai().vehicleStatus, kits::VehicleStatus::EmptyOn);
  EXPECT_TRUE(car->CompareTag("Vehicle"));
  ASSERT_TRUE(StepUntilOnFoot());
  EXPECT_EQ(hero->transform().parent(), nullptr);
  EXPECT_FALSE(hero->GetComponent<engine::RigidBody>()->isKinematic);
  EXPECT_TRUE(footCamera->enabled());
  EXPECT_FALSE(carCamera->enabled());
  EXPECT_FALSE(GlobalConstant::isOnVehicle);
  EXPECT_EQ(drive().playerCarStatus, DriveVehicle::PlayerCarStatus::Idle);
  // The door is shut again.
  EXPECT_LT(glm::degrees(glm::angle(car->GetComponent<CarComponents>()->door->transform().localRotation())), 0.5f);
}

}  // namespace
}  // namespace vehicle_test
