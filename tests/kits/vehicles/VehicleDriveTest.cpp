// The drive: pedals, steering, brakes, gearbox, nitro, switching it off.
#include <gtest/gtest.h>

#include "tests/kits/vehicles/VehicleFixture.h"

using namespace engine;
using kits::VehicleShape;
using vehicles_test::VehicleFixture;

namespace {

// Sets the pedals, steering and gear fields of a car's drive directly and checks the motion that
// results. Build loads a fresh scene, keeps the new car in the fixture and lets it settle, so a
// test may call it repeatedly, once per shape or setting. Inputs hold their value until changed,
// so each phase of a test must clear what the last one set before it steps on. Most checks read
// speed in km/h, position, or the body's up vector.
class VehicleDriveTest : public VehicleFixture {
 protected:
  kits::VehicleParts car;
  void Build(VehicleShape shape = VehicleShape::Sedan) {
    LoadScene([&](Scene& s) {
      Ground(s);
      // The car faces +z, so distance driven shows as growth in z from here: a check against -320
      // asks for 30 m.
      car = Manual(s, shape, {0, 0, -350});
    });
    StepSeconds(1.f);  // settle on the springs
  }
};

TEST_F(VehicleDriveTest, EveryShapeRestsOnItsWheelsAndHoldsStill) {
  for (VehicleShape shape : {VehicleShape::Sedan, VehicleShape::SportsCar, VehicleShape::Truck,
                             VehicleShape::MonsterTruck, VehicleShape::Van, VehicleShape::Bike}) {
    SCOPED_TRACE(int(shape));
    Build(shape);
    StepSeconds(2.f);
    // Compared with the shape's own wheel list, because the number of wheels differs between
    // shapes.
    EXPECT_EQ(car.drive->groundedWheels(), int(car.wheels.size()));
    EXPECT_LT(glm::length(car.body->velocity()), 0.1f);
    // The y of the up vector is the cosine of the tilt: 0.99 allows about 8 degrees.
    EXPECT_GT(car.root->transform().up().y, 0.99f) << "standing level";
    for (auto* w : car.wheels) {
      EXPECT_GT(w->compression(), 0.1f);
      EXPECT_LT(w->compression(), 0.7f) << "sags into its travel, not bottomed out";
    }
  }
}

TEST_F(VehicleDriveTest, EveryShapeWeavesAtSpeedWithoutRollingOver) {
  for (VehicleShape shape : {VehicleShape::Sedan, VehicleShape::SportsCar, VehicleShape::Truck,
                             VehicleShape::MonsterTruck, VehicleShape::Van, VehicleShape::Bike}) {
    SCOPED_TRACE(int(shape));
    Build(shape);
    car.drive->throttle = 1.f;
    StepSeconds(8.f);
    // Measured against each shape's own top speed, so slow and fast shapes both start the weave at
    // a pace that is high for them.
    EXPECT_GT(car.drive->speed(), 0.55f * car.drive->topSpeedKmh);
    // Full lock left and right, a second each, flat out.
    float lowestUp = 1.f;
    for (int i = 0; i < 6; ++i) {
      // Even seconds steer right and odd ones left, so from the second turn on the wheel swings
      // from one full lock to the other with the throttle still open.
      car.drive->steer = i % 2 ? -1.f : 1.f;
      for (int f = 0; f < 60; ++f) {
        Step();
        // Sampled every step, because a car that tipped and recovered would look fine at the end.
        // The limit of 0.6 corresponds to a tilt of about 53 degrees.
        lowestUp = std::min(lowestUp, car.root->transform().up().y);
      }
    }
    EXPECT_GT(lowestUp, 0.6f) << "never on its side";
    // One wheel may be off the ground at the moment the weave ends.
    EXPECT_GE(car.drive->groundedWheels(), int(car.wheels.size()) - 1);
  }
}

// Held still (a fare boarding) with the pedal already down, then let go:
// it must set off along its heading, not swing round.
TEST_F(VehicleDriveTest, CarHeldKinematicWithThrottleDownDrivesStraightOnRelease) {
  Build();
  const vec3 start = car.root->transform().position();
  const float yaw0 = Yaw(*car.root);
  car.root->GetComponent<RigidBody>()->isKinematic = true;
  car.drive->throttle = 1.f;
  // The throttle stays down for the whole hold, so anything the drive or wheels build up meanwhile
  // would show as a jerk or swing on release.
  StepSeconds(2.f);
  EXPECT_LT(glm::length(car.root->transform().position() - start), 0.01f) << "held means held";
  car.root->GetComponent<RigidBody>()->isKinematic = false;
  StepSeconds(3.f);
  EXPECT_LT(std::fabs(Mathf::DeltaAngle(yaw0, Yaw(*car.root))), 1.f);
  EXPECT_NEAR(car.root->transform().position().x, start.x, 0.3f);
  EXPECT_GT(car.root->transform().position().z - start.z, 15.f);
}

TEST_F(VehicleDriveTest, CarAcceleratesTurnsAndBrakes) {
  Build();
  car.drive->throttle = 1.f;
  StepSeconds(4.f);
  const float fast = car.drive->speed();
  EXPECT_GT(fast, 70.f) << "0 to 70 km/h in 4 s";
  EXPECT_GT(car.root->transform().position().z, -320.f);
  EXPECT_NEAR(car.root->transform().position().x, 0.f, 0.5f) << "drives straight with the wheel centred";

  // Right turn: the heading swings toward +x, the car stays upright.
  car.drive->throttle = 0.4f;
  car.drive->steer = 1.f;
  const float yaw0 = Yaw(*car.root);
  StepSeconds(2.f);
  EXPECT_GT(Mathf::DeltaAngle(yaw0, Yaw(*car.root)), 30.f);
  EXPECT_GT(car.root->transform().up().y, 0.9f);

  car.drive->steer = 0.f;
  // Steering and throttle are cleared before braking, as they would otherwise still act from the
  // turn.
  car.drive->throttle = 0.f;
  car.drive->brake = 1.f;
  StepSeconds(4.f);
  EXPECT_LT(std::fabs(car.drive->speed()), 1.f);
  const vec3 stopped = car.root->transform().position();
  StepSeconds(1.f);
  EXPECT_LT(glm::length(car.root->transform().position() - stopped), 0.05f) << "stays stopped";

  // Backwards on the reverse pedal, in the reverse gear, capped low.
  car.drive->brake = 0.f;
  car.drive->throttle = -1.f;
  StepSeconds(4.f);
  EXPECT_LT(car.drive->speed(), -10.f);
  // Reverse speed is negative, so the cap is a lower bound, with 2 km/h of slack.
  EXPECT_GT(car.drive->speed(), -car.drive->reverseTopSpeedKmh - 2.f);
  // Gear 0 is reverse; the forward gears start at 1.
  EXPECT_EQ(car.drive->currentGear, 0);
}

TEST_F(VehicleDriveTest, AutomaticGearsAndRevolutionsFollowSpeed) {
  Build();
  car.drive->throttle = 1.f;
  int lastGear = car.drive->currentGear;
  float lastSpeed = 0.f;
  // 24 samples half a second apart make up the 12 s. Each is compared with the one before, so a
  // downshift or loss of speed is caught where it happens.
  for (int i = 0; i < 24; ++i) {
    StepSeconds(0.5f);
    const int gear = car.drive->currentGear;
    EXPECT_GE(gear, lastGear) << "never shifts down while speeding up";
    EXPECT_GE(car.drive->speed(), lastSpeed - 0.5f);
    EXPECT_GE(car.drive->engineRpm(), car.drive->idleRpm - 1.f);
    EXPECT_LE(car.drive->engineRpm(), car.drive->maxRpm + 1.f);
    lastGear = gear;
    lastSpeed = car.drive->speed();
  }
  EXPECT_GE(lastGear, 4) << "after 12 s flat out";
  // Rolling to a stop: down through the gears, revolutions back to idle.
  car.drive->throttle = 0.f;
  car.drive->brake = 1.f;
  StepSeconds(6.f);
  // Standing still ends in first gear, not in 0, which would be reverse.
  EXPECT_EQ(car.drive->currentGear, 1);
  EXPECT_LT(car.drive->engineRpm(), car.drive->idleRpm + 300.f);
}

TEST_F(VehicleDriveTest, ManualGearboxHitsTheLimiterUntilShifted) {
  Build();
  // With the automatic left on, the drive would shift up by itself and first gear would never
  // reach its limit.
  car.drive->automaticGear = false;
  car.drive->currentGear = 1;
  car.drive->throttle = 1.f;
  StepSeconds(6.f);
  // The top speed is shared evenly among the gears: 200 km/h over 5 gears would give first gear 40
  // km/h.
  const float firstTop = car.drive->topSpeedKmh / car.drive->gearCount;
  EXPECT_NEAR(car.drive->speed(), firstTop, 8.f) << "first gear tops out";
  EXPECT_GT(car.drive->engineRpm(), car.drive->maxRpm - 300.f);
  car.drive->ShiftUp();
  StepSeconds(3.f);
  EXPECT_GT(car.drive->speed(), firstTop + 10.f);

  // Neutral: the engine revs, the car does not pull.
  car.drive->neutralGear = true;
  // The throttle is still fully open, so losing speed from here shows that neutral cuts the engine
  // from the wheels.
  const float before = car.drive->speed();
  StepSeconds(2.f);
  EXPECT_LT(car.drive->speed(), before);
}

TEST_F(VehicleDriveTest, PowerShiftDrainsBoostsAndRefillsWithinItsRange) {
  Build();
  car.drive->throttle = 1.f;
  car.drive->powerShiftRequest = true;
  float low = 100.f;
  float lastReserve = car.drive->powerShift;
  int steps = 0;
  // The cap of 400 passes, 8 s in all, ends the loop even if the reserve never empties. It also
  // means the drain rate must stay above 12.5 per second for the test to reach zero.
  for (; steps < 400 && low > 0.f; ++steps) {
    StepSeconds(0.02f, 0.02f);
    EXPECT_LE(car.drive->powerShift, lastReserve);
    EXPECT_GE(car.drive->powerShift, 0.f);
    lastReserve = car.drive->powerShift;
    low = std::min(low, car.drive->powerShift);
  }
  // An exact comparison works because the reserve has to stop at 0 and not pass below it.
  EXPECT_EQ(low, 0.f);
  // Passes times 0.02 s is the burn time: at a drain of 25 per second, 100 units last 4 s, or 200
  // passes. The tolerance is five passes.
  EXPECT_NEAR(steps * 0.02f, 100.f / car.drive->powerShiftDrainPerSecond, 0.1f) << "burns out at its drain rate";
  EXPECT_FALSE(car.drive->isPowerShifting()) << "an empty reserve stops the boost";
  StepSeconds(2.f);
  EXPECT_FALSE(car.drive->isPowerShifting()) << "no flicker on the refill while the button stays held";
  // Read again after the 2 s with the button held, so the refill is judged from its present level
  // and not from zero.
  lastReserve = car.drive->powerShift;
  car.drive->powerShiftRequest = false;
  // 15 s of refilling, checked every half second for never falling and never passing 100.
  for (int i = 0; i < 30; ++i) {
    StepSeconds(0.5f);
    EXPECT_GE(car.drive->powerShift, lastReserve);
    EXPECT_LE(car.drive->powerShift, 100.f);
    lastReserve = car.drive->powerShift;
  }
  EXPECT_NEAR(car.drive->powerShift, 100.f, 0.01f) << "refills, clamped to 100";
}

TEST_F(VehicleDriveTest, PowerShiftMakesTheCarFaster) {
  float speeds[2];
  for (int boosted = 0; boosted < 2; ++boosted) {
    // Rebuilt for each run, so both start from the same standing car and differ only in the boost.
    // Index 0 is the plain run.
    Build();
    car.drive->throttle = 1.f;
    car.drive->powerShiftRequest = boosted == 1;
    StepSeconds(3.f);
    speeds[boosted] = car.drive->speed();
  }
  EXPECT_GT(speeds[1], speeds[0] + 10.f);
}

TEST_F(VehicleDriveTest, DisabledDriveStopsDrivingAndHoldsTheCar) {
  Build();
  car.drive->throttle = 1.f;
  StepSeconds(3.f);
  ASSERT_GT(car.drive->speed(), 40.f);
  car.drive->SetEnabled(false);
  StepSeconds(5.f);
  EXPECT_LT(glm::length(car.body->velocity()), 0.5f) << "the pedal still down, the drive off";
  const vec3 held = car.root->transform().position();
  StepSeconds(2.f);
  EXPECT_LT(glm::length(car.root->transform().position() - held), 0.05f);
  // The throttle was never released, so switching the drive on is enough to set the car off again.
  car.drive->SetEnabled(true);
  StepSeconds(2.f);
  EXPECT_GT(car.drive->speed(), 20.f) << "drives again once switched back on";
}

TEST_F(VehicleDriveTest, WheelsSwitchedOffDropTheBodyOntoItsHull) {
  Build();
  // Taken after settling, as the reference for both the drop onto the hull and the return to the
  // same height.
  const float rideHeight = car.root->transform().position().y;
  car.drive->SetWheelsActive(false);
  StepSeconds(2.f);
  EXPECT_EQ(car.drive->groundedWheels(), 0);
  EXPECT_EQ(car.drive->wheels().size(), 4u) << "switched off, still found";
  EXPECT_LT(car.root->transform().position().y, rideHeight - 0.2f);
  car.drive->SetWheelsActive(true);
  StepSeconds(2.f);
  EXPECT_EQ(car.drive->groundedWheels(), 4);
  EXPECT_NEAR(car.root->transform().position().y, rideHeight, 0.05f);
}

TEST_F(VehicleDriveTest, WheelListFollowsWheelsAddedMovedAndDestroyed) {
  // The list is kept between steps; a wheel bolted on, carried off to
  // another car or scrapped must show at once, never a stale pointer.
  Build();
  ASSERT_EQ(car.drive->wheels().size(), 4u);
  auto& spare = scene().CreateObject("spare wheel");
  spare.transform().SetParent(&car.root->transform(), false);
  spare.AddComponent<kits::WheelCollider>();
  // No step runs between the change and this check, so the list has to notice new and moved wheels
  // when it is asked for.
  EXPECT_EQ(car.drive->wheels().size(), 5u) << "bolted on";
  spare.transform().SetParent(nullptr);
  EXPECT_EQ(car.drive->wheels().size(), 4u) << "taken off";
  scene().Destroy(car.wheels[0]->object());
  // Unlike the moves above, destruction is given a few steps to take effect before the list is
  // read.
  StepSeconds(0.1f);
  const auto& left = car.drive->wheels();
  EXPECT_EQ(left.size(), 3u) << "scrapped";
  // Compares addresses only: the fixture's own list still holds the pointer to the destroyed
  // wheel, which must not be dereferenced.
  for (kits::WheelCollider* w : left) EXPECT_NE(w, car.wheels[0]);
}

TEST_F(VehicleDriveTest, CarFliesOffARampAndLandsOnItsWheels) {
  LoadScene([&](Scene& s) {
    Ground(s);
    // A 12 degree ramp 4 m high, its top edge at z = 60.
    auto& ramp = Box(s, "ramp", {0, 0, 0}, {8, 0.5f, 20});
    ramp.transform().SetEulerAngles({-12.f, 0, 0});
    // This is the ramp's centre. Its 20 m length at 12 degrees rises about 4.2 m, so the far edge
    // lies near y = 4 and z = 60. Changing length, angle or position shifts the edge that the
    // checks below rely on.
    ramp.transform().SetPosition({0, 2.f, 50.f});
    car = Manual(s, VehicleShape::Sedan, {0, 0, -60});
  });
  StepSeconds(1.f);
  car.drive->throttle = 1.f;
  bool airborne = false;
  float peak = 0.f;
  for (int i = 0; i < 60 * 12; ++i) {
    Step();
    // The position test leaves out a hop on the way up, so only flight beyond the top edge counts.
    if (car.drive->groundedWheels() == 0 && car.root->transform().position().z > 60.f) airborne = true;
    peak = std::max(peak, car.root->transform().position().y);
    // Stops the run 60 m past the edge, leaving the braking phase to bring the car to rest.
    if (airborne && car.root->transform().position().z > 120.f) break;
  }
  EXPECT_TRUE(airborne);
  EXPECT_GT(peak, 4.f);
  car.drive->throttle = 0.f;
  car.drive->brake = 1.f;
  StepSeconds(4.f);
  EXPECT_EQ(car.drive->groundedWheels(), 4);
  EXPECT_GT(car.root->transform().up().y, 0.95f) << "landed on its wheels";
}

TEST_F(VehicleDriveTest, BikeStaysUprightAndLeansIntoATurn) {
  Build(VehicleShape::Bike);
  car.drive->throttle = 0.6f;
  StepSeconds(3.f);
  EXPECT_GT(car.drive->speed(), 30.f);
  EXPECT_GT(car.root->transform().up().y, 0.97f) << "upright on the straight";
  car.drive->throttle = 0.3f;
  car.drive->steer = 0.6f;
  const float yaw0 = Yaw(*car.root);
  StepSeconds(1.5f);
  const vec3 up = car.root->transform().up();
  vec3 flatRight = car.root->transform().right();
  // The bike's own right vector is at right angles to its up vector, so their dot product would be
  // 0 at any lean. Flattened onto the ground it gives the lean instead: 0 when upright, 0.1 at
  // about 6 degrees to the right.
  flatRight.y = 0;
  EXPECT_GT(glm::dot(up, glm::normalize(flatRight)), 0.1f) << "leans to the right in a right turn";
  EXPECT_GT(up.y, 0.6f) << "does not fall over";
  EXPECT_GT(Mathf::DeltaAngle(yaw0, Yaw(*car.root)), 20.f);
  car.drive->steer = 0.f;
  car.drive->throttle = 0.f;
  car.drive->brake = 1.f;
  // Balance has to hold with no speed left, so the bike is braked to a stop before its tilt is
  // read.
  StepSeconds(5.f);
  EXPECT_GT(car.root->transform().up().y, 0.95f) << "stands up again when stopped";
}

}  // namespace
