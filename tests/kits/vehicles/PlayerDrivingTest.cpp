// The player's vehicle follows the control manager, in the scheme it says.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/GlobalConstant.h"
#include "kits/touch/TouchInput.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/kits/vehicles/VehicleFixture.h"

using namespace engine;
using kits::ControlManager;
using kits::ControlMode;
using vehicles_test::VehicleFixture;

namespace {

// Feeds keys to a player-status car and checks both the control manager's inputs and the speed the
// car reaches. Build creates the ground, the control manager and the car in one scene and runs it
// for a second; each test then feeds input, steps time and reads the results. The start mode and
// the touch state are static, so a test that needs other values sets them before Build, and
// TearDown puts them back.
class PlayerDrivingTest : public VehicleFixture {
 protected:
  kits::VehicleParts car;
  ControlManager* controls = nullptr;
  // Static settings outlive the scene, so without this the touch scheme chosen by one test would
  // carry over into the next. The base teardown runs last.
  void TearDown() override {
    ControlManager::startMode = ControlMode::simple;
    kits::TouchInput::Reset();
    VehicleFixture::TearDown();
  }
  void Build(kits::VehicleShape shape = kits::VehicleShape::Sedan) {
    LoadScene([&](Scene& s) {
      Ground(s);
      controls = &s.CreateObject("Controls").AddComponent<ControlManager>();
      kits::VehicleRecipe r;
      r.shape = shape;
      r.status = kits::VehicleStatus::Player;
      r.position = {0, 0, -300};
      car = kits::BuildVehicle(s, r);
    });
    StepSeconds(1.f);
  }
};

TEST_F(PlayerDrivingTest, FollowsTheKeyboardInSimpleModeAndStopsOnZeroedInputs) {
  Build();
  EXPECT_EQ(controls->controlMode, ControlMode::simple);
  EXPECT_EQ(ControlManager::Instance(), controls);
  Input::FeedKey("W", true);
  StepSeconds(3.f);
  EXPECT_GT(controls->forwardInput, 0.9f);
  EXPECT_EQ(controls->reverseInput, 0.f);
  EXPECT_GT(car.drive->speed(), 40.f);
  EXPECT_EQ(car.ai->stateText, "Player");

  Input::FeedKey("D", true);
  // Taken after D goes down but before any step, so it is still the straight-ahead heading. W
  // stays held, as a car needs speed to turn.
  const float yaw0 = Yaw(*car.root);
  StepSeconds(1.5f);
  EXPECT_GT(controls->steerInput, 0.9f);
  EXPECT_GT(Mathf::DeltaAngle(yaw0, Yaw(*car.root)), 15.f) << "turns right on D";

  // The level end: inputs to zero and held there with the keys still down.
  controls->StopDriving();
  // The test applies no brake, so the car gets a long stretch to lose the speed it built up.
  StepSeconds(14.f);
  EXPECT_EQ(controls->forwardInput, 0.f);
  EXPECT_EQ(controls->steerInput, 0.f);
  EXPECT_LT(std::fabs(car.drive->speed()), 1.f);
}

TEST_F(PlayerDrivingTest, GameOverFreezesTheInputsTheGameZeroed) {
  Build();
  Input::FeedKey("W", true);
  StepSeconds(2.f);
  // Without proof of real speed here, the stop check at the end would also pass for a car that
  // never moved.
  ASSERT_GT(car.drive->speed(), 20.f);
  GlobalConstant::isGameOver = true;
  // Flag and inputs change between two steps, so no step sees one without the other.
  controls->forwardInput = controls->reverseInput = controls->steerInput = 0.f;
  StepSeconds(10.f);
  EXPECT_EQ(controls->forwardInput, 0.f) << "not refreshed from the held key";
  EXPECT_LT(std::fabs(car.drive->speed()), 1.f);
}

TEST_F(PlayerDrivingTest, ReverseInputBacksUp) {
  Build();
  Input::FeedKey("S", true);
  StepSeconds(3.f);
  EXPECT_GT(controls->reverseInput, 0.9f);
  // Speed is signed: driving backwards reads as negative.
  EXPECT_LT(car.drive->speed(), -8.f);
}

TEST_F(PlayerDrivingTest, TouchSchemeIgnoresTheKeyboard) {
  ControlManager::startMode = ControlMode::touch;
  kits::TouchInput::SetKeyboardFallback(false);  // a phone has no keyboard
  Build();
  EXPECT_EQ(controls->controlMode, ControlMode::touch) << "the start mode is read on Awake";
  Input::FeedKey("W", true);
  StepSeconds(2.f);
  EXPECT_EQ(controls->forwardInput, 0.f);
  EXPECT_LT(std::fabs(car.drive->speed()), 1.f);
  // Read anew every step: switching back takes the keys at once.
  controls->controlMode = ControlMode::simple;
  // W was fed once, before the switch, and never released, so this speed comes from the key still
  // being held.
  StepSeconds(2.f);
  EXPECT_GT(car.drive->speed(), 15.f);
}

TEST_F(PlayerDrivingTest, GetInAndOutRequestsToggleTheDrivingFlag) {
  Build();
  EXPECT_FALSE(controls->drivingRequest);
  // No step runs between a request and its check: the flag has to change within the call itself.
  controls->RequestGetIn();
  EXPECT_TRUE(controls->drivingRequest);
  controls->RequestGetOut();
  EXPECT_FALSE(controls->drivingRequest);
}

TEST_F(PlayerDrivingTest, NitroRaisesTheSharedFlagOnlyForThePlayersCar) {
  Build();
  Input::FeedKey("W", true);
  Input::FeedKey("Left Shift", true);
  StepSeconds(1.f);
  EXPECT_TRUE(car.drive->isPowerShifting());
  EXPECT_TRUE(GlobalConstant::isPowerShifting);
  car.ai->vehicleStatus = kits::VehicleStatus::EmptyOn;  // the hero got out
  // Both keys are still down, so only the changed status can end the boost. The flags are cleared
  // by stepping, not by the assignment.
  StepSeconds(0.5f);
  EXPECT_FALSE(GlobalConstant::isPowerShifting);
  EXPECT_FALSE(car.drive->isPowerShifting());
}

TEST_F(PlayerDrivingTest, EmptyVehicleHoldsStill) {
  Build();
  // Set before the key goes down, so the car never receives throttle as a player's car.
  car.ai->vehicleStatus = kits::VehicleStatus::EmptyOn;
  Input::FeedKey("W", true);
  StepSeconds(2.f);
  EXPECT_LT(std::fabs(car.drive->speed()), 0.5f);
  EXPECT_EQ(car.ai->stateText, "Parked");
}

}  // namespace
