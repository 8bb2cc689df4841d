#include "engine/physics/CapsuleCollider.h"
#include "game/npc/AIPassenger.h"
#include "game/vehicles/DestroyGameObject.h"
#include "tests/game/vehicles/VehicleFixture.h"

namespace vehicle_test {
namespace {

class PassengerTest : public VehicleFixture {};

// Picked up: he walks into the passenger trigger, climbs in and sits, and
// the car cannot be cleared away while he rides. Dropped off: he gets out,
// the car is let go (not held every frame after), and he is gone 10 s on.
TEST_F(PassengerTest, RoundTripAndTheCarIsFreeAfterTheDropOff) {
  Options o;
  o.heroAtHandle = false;
  o.fit.withDriver = false;
  Build(o);
  auto& keep = car->AddComponent<DestroyGameObject>();
  keep.isAuto = true;
  auto& cc = *car->GetComponent<CarComponents>();
  engine::SceneObject& man = scene().CreateObject("Passenger");
  const vec3 door = cc.handleTrigger2->transform().position() + vec3(0, 0.1f, 0);
  man.transform().SetPosition(door + vec3(4, 0, 0));
  auto& capsule = man.AddComponent<engine::CapsuleCollider>();
  capsule.center = vec3(0, 0.9f, 0);
  man.AddComponent<engine::RigidBody>().isKinematic = true;
  auto& p = man.AddComponent<AIPassenger>();
  p.SetEnabled(false);
  Step(2);

  // A passenger without his door stands still.
  GlobalConstant::passengerInCar = true;
  p.SetEnabled(true);
  Step(5);
  EXPECT_EQ(p.playerCarStatus, AIPassenger::PlayerCarStatus::Idle);

  p.doorPoint = cc.door2nd;
  p.sitPoint = cc.sitPoint2;
  p.triggerHandle = cc.handleTrigger2;
  man.transform().SetPosition(door);  // he has walked up to the door
  StepSeconds(3.f);
  ASSERT_TRUE(p.isStop);
  EXPECT_EQ(p.playerCarStatus, AIPassenger::PlayerCarStatus::Sit);
  EXPECT_FALSE(p.enabled()) << "seated until the drop-off";
  EXPECT_EQ(man.transform().parent(), &cc.sitPoint2->transform());
  EXPECT_FLOAT_EQ(keep.clearDistance, 50000.f);

  GlobalConstant::passengerInCar = false;
  p.SetEnabled(true);
  StepSeconds(1.f);
  EXPECT_EQ(man.transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(keep.clearDistance, 150.f);
  auto& body = *car->GetComponent<engine::RigidBody>();
  EXPECT_FALSE(body.isKinematic) << "the car drives on after the drop-off";
  engine::Ref<engine::SceneObject> gone = man;
  StepSeconds(10.5f);
  EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace vehicle_test
