#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Data.h"
#include "game/economy/AchievementUpdater.h"
#include "game/vehicles/BikeComponents.h"
#include "tests/game/vehicles/VehicleFixture.h"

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
  EXPECT_LT(glm::degrees(glm::angle(car->GetComponent<CarComponents>()->door->transform().localRotation())),
            0.5f);
}

// The highest point drawn by the enabled renderers under `root`, leaving
// out those under `skip`.
float DrawnTop(const engine::SceneObject& root, const engine::SceneObject* skip) {
  float top = -1e9f;
  for (const auto* r : root.GetComponentsInChildren<engine::render::MeshRenderer>()) {
    if (!r->enabled() || !r->mesh) continue;
    bool under = false;
    for (const engine::Transform* t = &r->transform(); t && skip; t = t->parent()) under |= &t->object() == skip;
    if (under) continue;
    engine::vec3 lo, hi;
    r->mesh->Bounds(lo, hi);
    const glm::mat4& m = r->transform().localToWorldMatrix();
    for (int i = 0; i < 8; ++i) {
      const engine::vec3 c(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
      top = std::max(top, engine::vec3(m * engine::vec4(c, 1)).y);
    }
  }
  return top;
}

// Seated, nothing of the hero shows through the roof; on foot again, he is
// all there, and what was off before he got in stays off.
TEST_F(DriveVehicleTest, NothingOfTheSeatedHeroShowsAboveTheRoof) {
  Build({});
  auto* spare = hero->GetComponentInChildren<engine::render::MeshRenderer>();
  ASSERT_NE(spare, nullptr);
  auto drawn = [&] {
    size_t on = 0;
    for (const auto* r : hero->GetComponentsInChildren<engine::render::MeshRenderer>()) on += r->enabled();
    return on;
  };
  const size_t drawnOnFoot = drawn();
  spare->SetEnabled(false);
  TapF();
  ASSERT_TRUE(StepUntilSeated());
  Step(2);
  const float roof = DrawnTop(*car, hero);
  EXPECT_LE(DrawnTop(*hero, nullptr), roof + 0.02f) << "the roof is at " << roof;
  TapF();
  ASSERT_TRUE(StepUntilOnFoot());
  EXPECT_EQ(drawn(), drawnOnFoot - 1);
  EXPECT_FALSE(spare->enabled());
}

// F takes a car only from inside its handle trigger; the get-in button
// shows there and goes as soon as the sequence starts.
TEST_F(DriveVehicleTest, FStartsTheSequenceOnlyInsideTheHandleTrigger) {
  for (bool atHandle : {true, false}) {
    SCOPED_TRACE(atHandle ? "at the handle" : "ten metres off");
    Options o;
    o.heroAtHandle = atHandle;
    Build(o);
    auto& button = scene().CreateObject("GetIn");
    button.SetActive(false);
    controls->getInButton = button;
    Step(2);
    EXPECT_EQ(button.activeSelf(), atHandle);
    TapF();
    EXPECT_EQ(drive().gettingOnCar, atHandle);
    EXPECT_FALSE(button.activeSelf());
  }
}

// Holding F through the whole entry keeps the hero in: the key that got
// him in must be let go before it gets him out.
TEST_F(DriveVehicleTest, HoldingFDoesNotLoopInAndOut) {
  Build({});
  engine::Input::FeedKey("F", true);
  ASSERT_TRUE(StepUntilSeated());
  StepSeconds(1.f);
  EXPECT_TRUE(drive().isSeated());
  engine::Input::FeedKey("F", false);
  Step(2);
  engine::Input::FeedKey("F", true);
  Step(2);
  engine::Input::FeedKey("F", false);
  EXPECT_EQ(drive().playerCarStatus, DriveVehicle::PlayerCarStatus::OutCar);
}

// A taxi's driver is thrown out once ("STEAL VEHICLE" + 1); ten seconds
// seated add ten to "DRIVE TAXI". A plain car counts for neither.
TEST_F(DriveVehicleTest, TaxiDriverThrownOutAndTaxiTimeCounted) {
  for (bool taxi : {true, false}) {
    SCOPED_TRACE(taxi ? "taxi" : "saloon");
    Data::Instance.SetAchievementProgressData("STEAL VEHICLE", 0);
    Data::Instance.SetAchievementProgressData("DRIVE TAXI", 0);
    Options o;
    o.fit.taxi = taxi;
    Build(o);
    engine::SceneObject* driver = car->GetComponent<CarComponents>()->driver.get();
    ASSERT_TRUE(driver);
    TapF();
    ASSERT_TRUE(StepUntilSeated());
    EXPECT_EQ(driver->transform().parent(), nullptr) << "out on the street";
    EXPECT_FALSE(driver->GetComponent<engine::RigidBody>()->isKinematic) << "a rag doll";
    const float before = Data::Instance.GetAchievementProgressData("DRIVE TAXI");
    StepSeconds(10.f);
    EXPECT_NEAR(Data::Instance.GetAchievementProgressData("DRIVE TAXI") - before, taxi ? 10.f : 0.f, 0.1f);
    EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("STEAL VEHICLE"), taxi ? 1.f : 0.f);
  }
}

// A long frame that jumps the door-closing window still shuts the door and
// ends the seated pose.
TEST_F(DriveVehicleTest, ALongFrameStillClosesTheDoor) {
  Build({});
  TapF();
  ASSERT_TRUE(StepUntilSeated());
  TapF();
  auto& animator = *hero->GetComponent<engine::Animator>();
  for (int i = 0; i < 600; ++i) {
    if (drive().playerCarStatus == DriveVehicle::PlayerCarStatus::CloseDoor &&
        animator.normalizedTime() > 0.18f)
      break;
    Step();
  }
  ASSERT_EQ(drive().playerCarStatus, DriveVehicle::PlayerCarStatus::CloseDoor);
  ASSERT_LE(animator.normalizedTime(), 0.2f);
  Step(1, 0.33f);  // from before the closing window to past its end in one frame
  ASSERT_GT(animator.normalizedTime(), 0.5f);
  Step(2);
  EXPECT_FALSE(drive().gettingOnCar);
  EXPECT_FALSE(hero->GetComponent<engine::Animator>()->GetBool("DriveCar"));
  EXPECT_LT(glm::degrees(glm::angle(car->GetComponent<CarComponents>()->door->transform().localRotation())),
            0.5f);
}

// The bike: get-out is ignored until the seated animation has played once;
// a crash into a car at 30 does nothing, above 30 throws the hero off.
TEST_F(DriveVehicleTest, BikeSeatWaitsAndCrashesAboveThirtyThrowTheHero) {
  Options o;
  o.bike = true;
  Build(o);
  TapF();
  ASSERT_TRUE(drive().gettingOnBike);
  ASSERT_TRUE(StepUntilSeated());
  TapF();  // too soon: the seated animation has not played out
  EXPECT_TRUE(drive().isSeated());
  EXPECT_EQ(ai().vehicleStatus, kits::VehicleStatus::Player);

  auto& other = scene().CreateObject("Other Car");
  other.SetTag("Vehicle");
  auto& box = other.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  auto& bike = *car->GetComponent<BikeComponents>();
  auto& body = *car->GetComponent<engine::RigidBody>();
  for (float kmh : {20.f, 45.f}) {
    SCOPED_TRACE(kmh);
    body.SetVelocity(car->transform().forward() * (kmh / 3.6f));
    Step();
    const float speed = car->GetComponent<kits::VehicleDrive>()->speed();
    ASSERT_EQ(speed > BikeComponents::kCrashSpeed, kmh > 30.f) << speed;
    bike.OnTriggerEnter(box);
    EXPECT_EQ(drive().gettingOnBike, kmh <= 30.f);
  }
  EXPECT_FALSE(drive().isGround);
  EXPECT_EQ(hero->transform().parent(), nullptr);
  EXPECT_EQ(ai().vehicleStatus, kits::VehicleStatus::EmptyOn);
}

}  // namespace
}  // namespace vehicle_test
