// The rope on the real hero: the flight's speed bands and trail, the wall
// hold and both ways over an edge, the pull's yank on a person and a crate,
// the refusals, Q with guns drawn, and the magic's variants and timing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/Hero.h"
#include "content/prefabs/HeroRope.h"
#include "content/prefabs/Person.h"
#include "content/scenes/Cars.h"
#include "content/scenes/ScenePieces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/rope/MagicStrike.h"
#include "game/rope/RopeThrowController.h"
#include "kits/vehicles/VehicleDrive.h"
#include "kits/vehicles/WheelCollider.h"
#include "kits/weapons/WeaponController.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class RopeFixture : public testing_support::SceneFixture {
 protected:
  // The hero at the origin facing +z, the camera behind him looking level
  // along +z at chest height; a building on layer 12 ahead, wallZ to its
  // face, its top at height and width wide.
  void Build(float wallZ, float height = 8.f, float width = 12.f) {
    Data::Instance.SetPurchaseGunsList({0, 1});
    LoadScene([&](engine::Scene& s) {
      content::Ground(s, engine::vec2(400, 400), engine::vec4(0.4f, 0.6f, 0.4f, 1), nullptr);
      auto& cam = s.CreateObject("Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<engine::render::Camera>();
      cam.transform().SetPosition(vec3(0, 1.5f, -4));
      camera = &cam;
      auto& box = Box(s, "Building", vec3(0, height / 2, wallZ + 5), vec3(width, height, 10));
      box.object().SetLayer(12);
      building = &box.object();
      hero = &content::BuildHero(s, content::HeroLook{});
      if (withButtons) {
        // The HUD's three rope buttons, as the gameplay rig lays them out.
        auto& r = *hero->GetComponent<RopeThrowController>();
        for (auto* field : {&r.RayCasterBtn, &r.jumpToGroundBtn, &r.moveUpBtn}) {
          auto& b = s.CreateObject("Rope Button");
          *field = b.AddComponent<engine::ui::Button>();
          b.SetActive(false);
        }
      }
    });
    Step(2);
  }
  RopeThrowController& rope() const { return *hero->GetComponent<RopeThrowController>(); }
  float DistanceToTarget() const { return glm::length(hero->transform().position() - rope().target()); }
  void Tap(const char* key) {
    engine::Input::FeedKey(key, true);
    Step();
    engine::Input::FeedKey(key, false);
    Step();
  }
  // Flies to the wall and waits for the hold to settle.
  void FlyToWall() {
    Tap("Q");
    for (int i = 0; i < 600 && rope().state() != RopeState::Wall; ++i) Step();
    ASSERT_EQ(rope().state(), RopeState::Wall);
    StepSeconds(0.6f);
  }

  bool withButtons = false;
  engine::SceneObject* hero = nullptr;
  engine::SceneObject* camera = nullptr;
  engine::SceneObject* building = nullptr;
};

TEST_F(RopeFixture, FlightFollowsItsSpeedBandsAndHidesTheTrailAtTenUnits) {
  Build(100.f);
  rope().deltaTimeMultiplier = 5.f;
  Tap("Q");
  ASSERT_EQ(rope().state(), RopeState::Launch);
  StepSeconds(0.25f);
  ASSERT_EQ(rope().state(), RopeState::Flight);
  auto* trail = hero->transform().Find("Rope Trail");
  ASSERT_TRUE(trail);
  const float dt = 1.f / 60.f;
  bool sawFar = false, sawMiddle = false, sawNear = false;
  while (rope().state() == RopeState::Flight) {
    const float before = DistanceToTarget();
    Step();
    if (rope().state() != RopeState::Flight) break;
    const float after = DistanceToTarget();
    if (before >= 50.f) {
      sawFar = true;
      EXPECT_NEAR(after, before * (1 - 0.4f * dt), 0.02f) << "at " << before;
    } else if (before > 0.6f) {
      sawMiddle = true;
      EXPECT_NEAR(after, before - 5.f * dt, 0.02f) << "at " << before;
    } else {
      sawNear = true;
      EXPECT_NEAR(after, before * (1 - 0.4f * dt), 0.01f) << "at " << before;
    }
    EXPECT_EQ(trail->object().activeSelf(), before > 10.f) << "at " << before;
  }
  EXPECT_TRUE(sawFar && sawMiddle && sawNear);
  EXPECT_EQ(rope().state(), RopeState::Wall);
  EXPECT_LE(DistanceToTarget(), 0.5f);
}

TEST_F(RopeFixture, HoldsTheWallAndClimbsOverTheTopOntoTheRoof) {
  Build(8.f, 8.f);
  FlyToWall();
  const float heldAt = hero->transform().position().y;
  EXPECT_GT(heldAt, 1.f);
  EXPECT_FALSE(hero->GetComponent<ThirdPersonUserControl>()->enabled());
  StepSeconds(1.f);  // no input: he stays put on the wall
  EXPECT_NEAR(hero->transform().position().y, heldAt, 0.05f);
  EXPECT_EQ(rope().state(), RopeState::Wall);

  // Straight up: the hold keeps its alignment and side comparison frozen.
  engine::Input::FeedKey("W", true);
  StepSeconds(0.5f);
  EXPECT_EQ(rope().state(), RopeState::Wall);
  EXPECT_TRUE(rope().rotationLocked());
  EXPECT_TRUE(rope().sidesCompared());
  EXPECT_GT(hero->transform().position().y, heldAt + 0.3f);
  for (int i = 0; i < 900 && rope().state() == RopeState::Wall; ++i) Step();
  StepSeconds(2.f);
  engine::Input::FeedKey("W", false);
  StepSeconds(1.5f);
  EXPECT_EQ(rope().state(), RopeState::Free);
  EXPECT_TRUE(hero->GetComponent<ThirdPersonUserControl>()->enabled());
  // On the roof, over its face: standing at the roof's height.
  EXPECT_NEAR(hero->transform().position().y, 8.f, 0.3f);
  EXPECT_GT(hero->transform().position().z, 8.f);
}

TEST_F(RopeFixture, ASideWithNoWallClimbsOverAtOnce) {
  struct Case {
    const char* name;
    float width;
    bool hideWall;
  };
  for (const Case c : {Case{"narrow building", 0.4f, false}, Case{"wall gone", 12.f, true}}) {
    SCOPED_TRACE(c.name);
    Build(8.f, 8.f, c.width);
    Tap("Q");
    for (int i = 0; i < 600 && rope().state() != RopeState::Wall && rope().state() != RopeState::Free; ++i)
      Step();
    if (c.hideWall) {
      ASSERT_EQ(rope().state(), RopeState::Wall);
      building->SetActive(false);
    }
    Step(3);
    EXPECT_EQ(rope().state(), RopeState::Free);
    StepSeconds(0.3f);
    EXPECT_TRUE(hero->GetComponent<ThirdPersonUserControl>()->enabled());
    EXPECT_EQ(hero->GetComponent<engine::Animator>()->currentStateName(), "Roof Climb");
  }
}

TEST_F(RopeFixture, JumpToGroundDropsOffAndMoveUpHopsTwoUnits) {
  Build(8.f, 20.f);
  FlyToWall();
  const float y = hero->transform().position().y;
  rope().MoveUp();
  StepSeconds(0.3f);
  EXPECT_NEAR(hero->transform().position().y, y + 2.f, 0.1f);
  Tap("J");
  EXPECT_EQ(rope().state(), RopeState::Free);
  EXPECT_TRUE(hero->GetComponent<engine::RigidBody>()->useGravity);
  StepSeconds(3.f);
  EXPECT_LT(hero->transform().position().y, 0.3f);
  rope().MoveUp();  // off the wall it does nothing
  StepSeconds(0.3f);
  EXPECT_LT(hero->transform().position().y, 0.3f);
}

TEST_F(RopeFixture, RefusedInACarInADialogueAndAfterDeath) {
  for (int refusal = 0; refusal < 3; ++refusal) {
    SCOPED_TRACE(refusal);
    Build(8.f);
    if (refusal == 0) GlobalConstant::isOnVehicle = true;
    if (refusal == 1) GlobalConstant::isguide = true;
    if (refusal == 2) {
      GlobalConstant::playerHealth = 0;
      StepSeconds(0.2f);
    }
    ASSERT_TRUE(rope().ableToThrowNow());
    Tap("Q");
    StepSeconds(0.5f);
    EXPECT_EQ(rope().state(), RopeState::Free);
    GlobalConstant::Reset();
  }
}

// A person on the character layer: its root carries the hp, its limbs
// kinematic bodies until it dies.
engine::SceneObject& Person(engine::Scene& s, vec3 at) {
  auto& p = s.CreateObject("Person");
  p.SetLayer(15);
  p.transform().SetPosition(at);
  p.AddComponent<StatusInGame>();
  auto& c = p.AddComponent<engine::BoxCollider>();
  c.size = vec3(0.6f, 1.8f, 0.6f);
  c.center = vec3(0, 0.9f, 0);
  auto& body = p.AddComponent<engine::RigidBody>();
  body.isKinematic = true;
  auto& limb = s.CreateObject("Arm", &p.transform());
  limb.SetLayer(15);
  limb.transform().SetLocalPosition(vec3(0.4f, 1.3f, 0));
  limb.AddComponent<engine::RigidBody>();
  return p;
}

TEST_F(RopeFixture, APulledPersonDiesAndFliesTowardTheHero) {
  Build(60.f);
  engine::SceneObject* person = nullptr;
  {
    auto& p = Person(scene(), vec3(0, 0, 12));
    person = &p;
  }
  Step(2);
  Tap("Q");
  ASSERT_EQ(rope().state(), RopeState::Pull);
  EXPECT_EQ(rope().pullTarget(), person);
  StepSeconds(0.6f);
  EXPECT_FALSE(rope().drawingPull());
  StepSeconds(0.2f);
  EXPECT_TRUE(rope().drawingPull());
  EXPECT_EQ(person->GetComponent<StatusInGame>()->hp, 100.f);
  StepSeconds(1.25f);  // past the yank at 2.0 s
  EXPECT_EQ(rope().state(), RopeState::Free);
  EXPECT_EQ(person->GetComponent<StatusInGame>()->hp, 0.f);
  auto* arm = person->transform().Find("Arm");
  ASSERT_TRUE(arm);
  EXPECT_LT(arm->object().GetComponent<engine::RigidBody>()->velocity().z, -5.f);
  // A new pull waits for the time line to be free again, a second after the yank.
  EXPECT_FALSE(rope().mayScheduleTimeLine());
  StepSeconds(1.f);
  EXPECT_TRUE(rope().mayScheduleTimeLine());
}

// A person of the city as the traffic spawns one: the yank kills him and
// his rag doll takes it, every limb loose and on its way to the hero, none
// left hanging where he stood.
TEST_F(RopeFixture, AYankedCityPersonGoesLimpWithEveryLimbThrownTowardTheHero) {
  Build(60.f);
  content::PersonRecipe recipe;
  recipe.role = CharacterAction::Runner;
  recipe.position = vec3(0, 0, 12);
  recipe.yaw = 180.f;
  engine::SceneObject* person = &content::BuildPerson(scene(), recipe);
  if (auto* agent = person->GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
  Step(2);
  Tap("Q");
  ASSERT_EQ(rope().state(), RopeState::Pull);
  ASSERT_EQ(rope().pullTarget(), person);
  StepSeconds(2.05f);  // past the yank at 2.0 s
  ASSERT_EQ(rope().state(), RopeState::Free);
  EXPECT_EQ(person->GetComponent<StatusInGame>()->hp, 0.f);
  std::vector<engine::RigidBody*> limbs;
  for (engine::RigidBody* body : person->GetComponentsInChildren<engine::RigidBody>(true))
    if (&body->object() != person) limbs.push_back(body);
  ASSERT_GE(limbs.size(), 11u);
  std::vector<vec3> before;
  for (engine::RigidBody* limb : limbs) {
    SCOPED_TRACE(limb->object().name());
    EXPECT_TRUE(limb->enabled());
    EXPECT_FALSE(limb->isKinematic);
    const vec3 toHero = glm::normalize(hero->transform().position() - limb->transform().position());
    EXPECT_GT(glm::dot(limb->velocity(), toHero), 10.f);
    before.push_back(limb->transform().position());
  }
  StepSeconds(0.3f);
  for (size_t i = 0; i < limbs.size(); ++i) {
    SCOPED_TRACE(limbs[i]->object().name());
    EXPECT_LT(limbs[i]->transform().position().z, before[i].z - 2.f);
  }
}

TEST_F(RopeFixture, ASecondPullBeforeTheYankYanksTheNewTarget) {
  Build(60.f);
  auto* first = &Person(scene(), vec3(0, 0, 12));
  Step(2);
  Tap("Q");
  StepSeconds(0.5f);
  first->transform().SetPosition(vec3(30, 0, 12));
  auto* second = &Person(scene(), vec3(0, 0, 10));
  Step(2);
  Tap("Q");
  EXPECT_EQ(rope().pullTarget(), second);
  StepSeconds(1.5f);
  EXPECT_EQ(second->GetComponent<StatusInGame>()->hp, 0.f);
  EXPECT_EQ(first->GetComponent<StatusInGame>()->hp, 100.f);
}

TEST_F(RopeFixture, APulledCrateFliesTowardTheCamera) {
  Build(60.f);
  auto& crate = Box(scene(), "Crate", vec3(0, 1.5f, 10), vec3(1, 1, 1));
  crate.object().SetLayer(16);
  auto& body = crate.object().AddComponent<engine::RigidBody>();
  body.mass = 20;
  body.useGravity = false;
  Step(2);
  Tap("Q");
  ASSERT_EQ(rope().state(), RopeState::Pull);
  StepSeconds(2.f);
  EXPECT_EQ(rope().state(), RopeState::Free);
  const vec3 toCamera = glm::normalize(camera->transform().position() - crate.transform().position());
  EXPECT_GT(glm::dot(body.velocity(), toCamera), 30.f);
}

// The player's first car as the game builds it, parked ahead: the aim meets
// its hull, the pull takes the whole car, the drive is off from 0.7 s to
// the yank, the wheels for 1.5 s after it, and it flies at the camera. A car
// held where it is parked (kinematic) is torn loose by the yank.
TEST_F(RopeFixture, APulledRealCarFliesTowardTheCameraWithoutItsWheels) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "free");
    Build(60.f);
    engine::SceneObject* car = content::PlayerCars().front().Instantiate(scene(), vec3(0, 0.2f, 9), {1, 0, 0, 0});
    ASSERT_TRUE(car);
    StepSeconds(1.f);  // settled on its wheels
    auto* body = car->GetComponent<engine::RigidBody>();
    body->isKinematic = held;
    camera->transform().SetPosition(vec3(0, 0.8f, -4));  // the aim through the hull's middle
    Step();
    auto* drive = car->GetComponent<kits::VehicleDrive>();
    ASSERT_TRUE(drive);
    const auto wheels = drive->wheels();
    ASSERT_EQ(wheels.size(), 4u);
    auto wheelsOn = [&] {
      int on = 0;
      for (kits::WheelCollider* w : wheels) on += w->object().activeSelf();
      return on;
    };
    Tap("Q");
    ASSERT_EQ(rope().state(), RopeState::Pull);
    EXPECT_EQ(rope().pullTarget(), car);  // the hull's hit answers for the car
    StepSeconds(0.6f);
    EXPECT_TRUE(drive->enabled());
    StepSeconds(0.2f);  // past 0.7 s
    EXPECT_FALSE(drive->enabled());
    StepSeconds(1.15f);  // the yank comes at 2.0 s
    ASSERT_EQ(rope().state(), RopeState::Pull);
    StepSeconds(0.1f);
    ASSERT_EQ(rope().state(), RopeState::Free);
    EXPECT_TRUE(drive->enabled());
    EXPECT_EQ(wheelsOn(), 0);
    const vec3 toCamera = glm::normalize(camera->transform().position() - car->transform().position());
    EXPECT_GT(glm::dot(body->velocity(), toCamera), 30.f);
    StepSeconds(1.3f);
    EXPECT_EQ(wheelsOn(), 0);
    StepSeconds(0.2f);  // 1.5 s after the yank
    EXPECT_EQ(wheelsOn(), 4);
    EXPECT_EQ(rope().pullTarget(), nullptr);
  }
}

TEST_F(RopeFixture, OnePressOfQWithGunsDrawnThrowsTheRopeAndSwitchesTheGun) {
  Build(8.f);
  Tap("B");  // the guns drawn
  StepSeconds(0.3f);
  ASSERT_TRUE(GlobalConstant::isShootControlOn);
  const int gun = GlobalConstant::CurrrentGun;
  Tap("Q");
  StepSeconds(0.3f);
  EXPECT_NE(rope().state(), RopeState::Free);
  EXPECT_NE(GlobalConstant::CurrrentGun, gun);
}

TEST_F(RopeFixture, MagicVariantsComeUpAboutHalfEach) {
  Build(60.f);
  int laser = 0, area2 = 0;
  const int presses = 200;
  for (int i = 0; i < presses; ++i) {
    engine::Log::Clear();
    rope().LaserOrBallThrow();
    rope().AreaMagicThrow();
    laser += engine::Log::Contains("index1 :: 1");
    area2 += engine::Log::Contains("index2 :: 1");
  }
  EXPECT_NEAR(laser, presses / 2, presses / 8);
  EXPECT_NEAR(area2, presses / 2, presses / 8);
}

TEST_F(RopeFixture, TwoFirstAreaEffectsEachFollowTheirOwnPress) {
  Build(60.f);
  // A seed whose first two draws are both the first variant.
  uint64_t seed = 1;
  for (;; ++seed) {
    engine::Random::Seed(seed);
    if (engine::Random::Range(0, 2) == 0 && engine::Random::Range(0, 2) == 0) break;
  }
  engine::Random::Seed(seed);
  auto count = [&] {
    int n = 0;
    for (MagicStrike* m : scene().FindObjectsOfType<MagicStrike>()) n += m->object().name() == "Magic Area 1";
    return n;
  };
  hero->transform().SetEulerAngles(vec3(20, 0, 10));
  rope().AreaMagicThrow();
  EXPECT_NEAR(hero->transform().eulerAngles().x, 0.f, 0.01f);
  EXPECT_NEAR(hero->transform().eulerAngles().z, 0.f, 0.01f);
  StepSeconds(0.4f);
  rope().AreaMagicThrow();
  StepSeconds(0.3f);
  EXPECT_EQ(count(), 0);
  StepSeconds(0.1f);  // 0.8 s after the first
  EXPECT_EQ(count(), 1);
  StepSeconds(0.4f);  // 0.8 s after the second
  EXPECT_EQ(count(), 2);
  StepSeconds(5.f);  // gone after their lifetime
  EXPECT_EQ(count(), 0);
}

// The HUD's buttons: shown when they apply, and a click does what the key
// does, under the same refusals.
TEST_F(RopeFixture, HudButtonsShowWhenTheyApplyAndAct) {
  withButtons = true;
  Build(8.f, 20.f);
  auto shown = [&] {
    return std::string(rope().RayCasterBtn->object().activeSelf() ? "R" : "-") +
           (rope().moveUpBtn->object().activeSelf() ? "U" : "-") +
           (rope().jumpToGroundBtn->object().activeSelf() ? "J" : "-");
  };
  EXPECT_EQ(shown(), "R--");  // on foot: the rope only
  rope().RayCasterBtn->Click();
  for (int i = 0; i < 600 && rope().state() != RopeState::Wall; ++i) Step();
  ASSERT_EQ(rope().state(), RopeState::Wall);
  Step();
  EXPECT_EQ(shown(), "RUJ");
  const float y = hero->transform().position().y;
  rope().moveUpBtn->Click();
  StepSeconds(0.3f);
  EXPECT_NEAR(hero->transform().position().y, y + 2.f, 0.1f);
  GlobalConstant::isguide = true;  // a dialogue holds him: hidden, and a click is refused
  Step();
  EXPECT_EQ(shown(), "---");
  rope().jumpToGroundBtn->Click();
  EXPECT_EQ(rope().state(), RopeState::Wall);
  GlobalConstant::isguide = false;
  Step();
  rope().jumpToGroundBtn->Click();
  EXPECT_EQ(rope().state(), RopeState::Free);
  Step();
  EXPECT_EQ(shown(), "R--");
  GlobalConstant::inCar = true;  // seated in a car: nothing of the rope shows
  Step();
  EXPECT_EQ(shown(), "---");
  GlobalConstant::Reset();
  hero->SetActive(false);  // a hero switched off takes his buttons along
  EXPECT_EQ(shown(), "---");
}

// Hopping up the wall with no stick pushed: once the feet clear the edge
// the side feelers find no wall, he climbs over and steps onto the roof,
// standing on it rather than on its rim.
TEST_F(RopeFixture, HopsOverTheTopEndStandingOnTheRoof) {
  Build(8.f, 7.f);
  FlyToWall();
  for (int i = 0; i < 6 && rope().state() == RopeState::Wall; ++i) {
    rope().MoveUp();
    StepSeconds(0.4f);
  }
  ASSERT_EQ(rope().state(), RopeState::Free);
  StepSeconds(1.5f);
  EXPECT_NEAR(hero->transform().position().y, 7.f, 0.1f);
  EXPECT_GT(hero->transform().position().z, 8.3f);  // over the roof, past the rim
  EXPECT_NE(hero->GetComponent<engine::Animator>()->currentStateName(), "Airborne");
}

}  // namespace
