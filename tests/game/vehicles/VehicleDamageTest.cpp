#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/ui/GameUI.h"
#include "tests/game/vehicles/VehicleFixture.h"

namespace vehicle_test {
namespace {

class VehicleDamageTest : public VehicleFixture {
 protected:
  VehicleDamage& damage() const { return *car->GetComponent<VehicleDamage>(); }
  void SetHp(float hp) { car->GetComponent<StatusInGame>()->hp = hp; }
  // A crash of the car into a static box with this tag.
  void CrashInto(const char* tag) {
    auto& wall = scene().CreateObject("Wall");
    wall.SetTag(tag);
    wall.transform().SetPosition(vec3(100, 0, 100));  // out of the car's way
    auto& box = wall.AddComponent<engine::BoxCollider>();
    engine::Collision c;
    c.collider = &box;
    damage().OnCollisionEnter(c);
  }
};

// A player's car at 1020 smokes after its second building crash (1000),
// not its first (1010); a crash into anything else costs nothing, and
// nobody's crash hurts a car the player is not driving.
TEST_F(VehicleDamageTest, SmokeAfterTheSecondBuildingCrash) {
  Options o;
  o.status = kits::VehicleStatus::Player;
  Build(o);
  SetHp(1020);
  CrashInto("building");
  Step();
  EXPECT_FLOAT_EQ(carHp(), 1010);
  EXPECT_FALSE(damage().Smoke->activeSelf());
  CrashInto("Untagged");
  CrashInto("building");
  Step();
  EXPECT_FLOAT_EQ(carHp(), 1000);
  EXPECT_TRUE(damage().Smoke->activeSelf());
  ai().vehicleStatus = kits::VehicleStatus::AI;
  CrashInto("Vehicle");
  EXPECT_FLOAT_EQ(carHp(), 1000);
}

// A car at 19 burns and explodes 7 s later on its own, once; what is left
// depends on who was in it.
TEST_F(VehicleDamageTest, BurningCarExplodesSevenSecondsLater) {
  struct Case {
    kits::VehicleStatus status;
    bool carStays;
    bool levelLost;
  };
  for (const Case& k :
       {Case{kits::VehicleStatus::AI, true, false}, Case{kits::VehicleStatus::EmptyOn, false, false},
        Case{kits::VehicleStatus::Player, true, true}}) {
    SCOPED_TRACE(int(k.status));
    GlobalConstant::isGameOver = false;
    Options o;
    o.status = k.status;
    Build(o);
    engine::Ref<engine::SceneObject> carRef = *car;
    engine::Ref<engine::SceneObject> wreck = damage().explosionCarObj;
    SetHp(19);
    Step();
    EXPECT_TRUE(damage().fire->activeSelf());
    StepSeconds(6.8f);
    EXPECT_FALSE(damage().isExplosion);
    StepSeconds(0.4f);
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_EQ(wreck->transform().parent(), nullptr) << "the wreck stands on its own";
    EXPECT_EQ(bool(carRef), k.carStays);
    if (carRef) {
      EXPECT_TRUE(damage().isExplosion);
      EXPECT_FALSE(damage().fire->activeSelf());
      // One fuse: no pile of timed calls behind the first.
      EXPECT_FALSE(damage().IsInvoking<&VehicleDamage::FireTimeOut>());
    }
    if (k.status == kits::VehicleStatus::AI) {
      EXPECT_EQ(ai().vehicleStatus, kits::VehicleStatus::EmptyOff) << "a wreck drives nowhere";
      EXPECT_FALSE(car->GetComponent<CarComponents>()->driver);
      EXPECT_FALSE(car->GetComponent<CarComponents>()->handleTrigger->activeSelf());
    }
    // The player's car is lost 2 s after it blows up; anyone else's never.
    StepSeconds(1.8f);
    EXPECT_FALSE(GlobalConstant::isGameOver);
    StepSeconds(0.4f);
    EXPECT_EQ(GlobalConstant::isGameOver, k.levelLost);
  }
}

// The hero goes with his exploding car, except in the chase, where he stays
// in sight; the wreck camera takes over either way.
class HerosCarExplodes : public VehicleDamageTest, public testing::WithParamInterface<int> {};
TEST_P(HerosCarExplodes, HeroHiddenExceptInTheChase) {
  const int mode = GetParam();
  GlobalConstant::Mode = mode;
  Build({});
  auto& getOut = scene().CreateObject("GetOut");
  controls->getOutButton = getOut;
  TapF();
  ASSERT_TRUE(StepUntilSeated());
  ASSERT_TRUE(getOut.activeSelf());
  SetHp(0);
  Step(2);
  EXPECT_EQ(hero->activeSelf(), mode == GameMode::Chase);
  EXPECT_TRUE(damage().LastCamera->activeSelf());
  EXPECT_FALSE(carCamera->enabled());
  EXPECT_FALSE(getOut.activeSelf()) << "no getting out of a wreck";
}
INSTANTIATE_TEST_SUITE_P(Modes, HerosCarExplodes, testing::Values(GameMode::Chase, GameMode::OpenWorld));

// Blown up by a house front, the wreck camera stands on the wreck's side
// of the wall, not inside it; in the open it keeps its place.
class WreckCamera : public VehicleDamageTest, public testing::WithParamInterface<bool> {};
TEST_P(WreckCamera, StaysOutOfTheWall) {
  const bool wall = GetParam();
  {
    Build({});
    TapF();
    ASSERT_TRUE(StepUntilSeated());
    const vec3 carAt = car->transform().position() + vec3(0, 1, 0);
    const vec3 camAt = damage().LastCamera->transform().position();
    const float full = glm::length(camAt - carAt);
    if (wall) {
      auto& w = scene().CreateObject("House Front");
      w.transform().SetPosition(glm::mix(carAt, camAt, 0.6f));
      w.transform().LookAt(carAt);
      w.AddComponent<engine::BoxCollider>().size = vec3(30, 30, 0.5f);
      Step();
    }
    SetHp(0);
    Step(2);
    const float now = glm::length(damage().LastCamera->transform().position() - carAt);
    if (wall)
      EXPECT_LT(now, 0.6f * full - 0.25f);
    else
      EXPECT_NEAR(now, full, 0.05f);
  }
}
INSTANTIATE_TEST_SUITE_P(OpenOrWalled, WreckCamera, testing::Bool());

// A kick hurts a traffic car by 500 once per kick and knocks it away; a
// parked car does not care.
TEST_F(VehicleDamageTest, KickHurtsTrafficOnceAndParkedCarsNot) {
  for (auto status : {kits::VehicleStatus::AI, kits::VehicleStatus::EmptyOn}) {
    SCOPED_TRACE(int(status));
    Options o;
    o.status = status;
    Build(o);
    auto& fight = *hero->GetComponent<FightController>();
    engine::Transform* kick = hero->transform().Find("Kick Sphere");
    ASSERT_NE(kick, nullptr);
    PlayInput("0 down Z\n0.1 up Z\n");
    Step(2);
    ASSERT_TRUE(fight.isPress());
    auto* sphere = kick->object().GetComponent<engine::SphereCollider>();
    damage().OnTriggerEnter(*sphere);
    damage().OnTriggerEnter(*sphere);  // the same kick through the car's second trigger
    EXPECT_FLOAT_EQ(carHp(), status == kits::VehicleStatus::AI ? 800.f : 1300.f);
  }
}

// The stunt course's "win" line: every collider of the car crosses it, the
// level is won once; coins the car drives through go.
TEST_F(VehicleDamageTest, WinLineEndsTheStuntOnceAndCoinsGo) {
  Options o;
  o.status = kits::VehicleStatus::Player;
  Build(o);
  auto& hud = scene().CreateObject("Canvas").AddComponent<GameUI>();
  Step();
  auto& line = scene().CreateObject("Win");
  line.SetTag("win");
  auto& box = line.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  damage().OnTriggerEnter(box);
  damage().OnTriggerEnter(box);
  EXPECT_FALSE(GlobalConstant::isGameSuccess);
  StepSeconds(4.1f);
  EXPECT_TRUE(GlobalConstant::isGameSuccess);
  EXPECT_TRUE(hud.levelEndStarted());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  engine::Time::SetTimeScale(1.f);

  auto& coin = scene().CreateObject("Coin");
  coin.SetTag("coin");
  auto& sphere = coin.AddComponent<engine::SphereCollider>();
  engine::Ref<engine::SceneObject> coinRef = coin;
  damage().OnTriggerEnter(sphere);
  Step();
  EXPECT_FALSE(coinRef);
}

}  // namespace
}  // namespace vehicle_test
