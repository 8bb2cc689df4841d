// The people's brain: reactions to blows, vehicles and gunfire by role,
// fists or gun by distance, and a death that runs once.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Data.h"
#include "game/core/StatusInGame.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleRecipe.h"
#include "kits/weapons/WeaponLauncher.h"
#include "tests/game/npc/NpcFixture.h"

namespace {

using engine::vec3;
using npc_test::NpcFixture;

// Provokes people of different roles with blows, vehicle contacts, gunfire or an hp of 0, then
// reads the result from their own flags, the agent, the animator and the global alarm and fight
// flags. The agent's updatePosition tells who moves a person: false while the motor walks him as
// he wanders, true while the agent carries him to the hero. Loops build a new scene for each case
// and set the global flags after Build.
class AICharacterControlTest : public NpcFixture {};

// Callers compare counts before and after, so objects already in the scene with that tag do not
// matter.
int CountTagged(engine::Scene& s, const char* tag) { return int(s.FindGameObjectsWithTag(tag).size()); }

// A struck runner keeps wandering, running at 7; a struck fighter goes for
// the hero for 8 s, then wanders again.
TEST_F(AICharacterControlTest, BlowsProvokeRunnersAndFightersByRole) {
  AICharacterControl *runner = nullptr, *fighter = nullptr;
  Build([&](engine::Scene& s) {
    runner = &Person(s, CharacterAction::Runner, vec3(4, 0, 4), "Runner");
    fighter = &Person(s, CharacterAction::Fighter, vec3(-4, 0, 4), "Fighter");
  });
  Blow(*runner);
  EXPECT_TRUE(runner->isAttack);
  EXPECT_FLOAT_EQ(runner->agent->speed, 7.f);
  EXPECT_TRUE(AnimBool(*runner, "isRun"));
  StepSeconds(1.f);
  EXPECT_FALSE(runner->agent->updatePosition) << "still wandering: the motor walks him";
  EXPECT_FLOAT_EQ(runner->status->hp, 100.f - GlobalConstant::hitPower);

  Blow(*fighter);
  EXPECT_TRUE(fighter->isAttack);
  EXPECT_TRUE(GlobalConstant::isEnemyFight);
  StepSeconds(1.f);
  EXPECT_TRUE(fighter->agent->updatePosition) << "the agent carries him toward the hero";
  // He starts at x = -4, so a destination of exactly 0 is the hero's place and not a point near
  // himself.
  EXPECT_EQ(fighter->agent->destination().x, 0.f);
  // Together with the second above this makes 8.2 s, just past the 8 s of anger.
  StepSeconds(7.2f);
  EXPECT_FALSE(fighter->isAttack) << "calmed down 8 s after the blow";
  EXPECT_FALSE(GlobalConstant::isEnemyFight);
  EXPECT_FLOAT_EQ(fighter->agent->speed, 7.f);
  // The flags drop first; this gives him time to go back from the agent to the motor.
  StepSeconds(0.5f);
  EXPECT_FALSE(fighter->agent->updatePosition) << "wandering again";
}

// The limit is strict: 4.1 kills and 4 does not. An AI car kills too, but raises no alarm and adds
// nothing to the achievement.
TEST_F(AICharacterControlTest, VehiclesAboveFourMetresASecondKillAndOnlyThePlayersRaiseTheAlarm) {
  struct Case {
    const char* name;
    kits::VehicleStatus status;
    bool childCollider;
    float speed;
    bool dies, alarm;
    float progress;
  } cases[] = {
      {"player at 4.1", kits::VehicleStatus::Player, false, 4.1f, true, true, 1},
      {"player at 4", kits::VehicleStatus::Player, false, 4.f, false, false, 0},
      {"player's hull collider", kits::VehicleStatus::Player, true, 9.f, true, true, 1},
      {"AI car at 6", kits::VehicleStatus::AI, false, 6.f, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AICharacterControl* p = nullptr;
    engine::Collider* hull = nullptr;
    Build([&](engine::Scene& s) {
      p = &Person(s, CharacterAction::Runner, vec3(3, 0, 0));
      kits::VehicleRecipe r;
      // Parked far from the person, so the car does not touch him by itself and the contacts come
      // from RunOver.
      r.position = vec3(40, 0, 40);
      r.status = c.status;
      kits::VehicleParts car = kits::BuildVehicle(s, r);
      hull = car.root->GetComponent<engine::Collider>();
      // Here the contact arrives through a child collider, with the tag P_Vehicle on the root, and
      // must still count as the player's car.
      if (c.childCollider) {
        auto& child = s.CreateObject("Hull", &car.root->transform());
        child.SetTag("vehicle_collider");
        hull = &child.AddComponent<engine::BoxCollider>();
        car.root->SetTag("P_Vehicle");
      }
    });
    // A Ref, because the brain is destroyed at the end of the frame and the raw pointer would
    // dangle.
    engine::Ref<AICharacterControl> brain = *p;
    // Progress lives in a shared instance and adds up across cases, so only the difference is
    // compared.
    const float before = Data::Instance.GetAchievementProgressData("KILL 100 PEOPLE");
    // The first case raises the alarm and the second expects it down, so it is lowered each time.
    GlobalConstant::policeManActive = false;
    RunOver(*p, *hull, c.speed);
    RunOver(*p, *hull, c.speed);  // the second contact of the same crash
    EXPECT_EQ(p->status->hp <= 0.f, c.dies);
    EXPECT_EQ(GlobalConstant::policeManActive, c.alarm);
    // Two contacts were delivered, yet a kill adds 1 and not 2.
    EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("KILL 100 PEOPLE") - before, c.progress);
    Step(1);
    EXPECT_EQ(!brain, c.dies) << "the dead lose their brain at the end of the frame";
  }
}

// The alarm holds back only the Shooter; the PoliceMan attacks either way. Runner and Fighter flee
// instead, and the Runner stays calm while the hero is on a vehicle. Other does neither.
TEST_F(AICharacterControlTest, GunfireProvokesOfficersAndThugsUnlessThePoliceAlarmIsUp) {
  struct Case {
    CharacterAction role;
    bool policeAlarm, onVehicle;
    bool attacks, flees;
  } cases[] = {
      {CharacterAction::PoliceMan, false, false, true, false},
      {CharacterAction::PoliceMan, true, false, true, false},
      {CharacterAction::Shooter, false, false, true, false},
      {CharacterAction::Shooter, true, false, false, false},
      {CharacterAction::Runner, false, false, false, true},
      {CharacterAction::Runner, false, true, false, false},
      {CharacterAction::Fighter, false, false, false, true},
      {CharacterAction::Other, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Packs the case into one number: the last digit is 1 with the alarm up and 2 with the hero on
    // a vehicle.
    SCOPED_TRACE(int(c.role) * 10 + c.policeAlarm + 2 * c.onVehicle);
    AICharacterControl* p = nullptr;
    Build([&](engine::Scene& s) { p = &Person(s, c.role, vec3(5, 0, 5)); });
    GlobalConstant::policeManActive = c.policeAlarm;
    GlobalConstant::isOnVehicle = c.onVehicle;
    p->RunOnFire();
    EXPECT_EQ(p->isAttack, c.attacks);
    EXPECT_EQ(AnimBool(*p, "RunOnfire"), c.flees);
    // Cleared so that the next Build starts with the hero on foot.
    GlobalConstant::isOnVehicle = false;
  }
}

// Within fightrangeDistance an armed officer hides the gun and fist-fights;
// farther away (but within his stopping distance) he shoots.
TEST_F(AICharacterControlTest, ArmedPeopleFistFightUpCloseAndShootFromFarther) {
  struct Case {
    float distance;
    bool fists;
  } cases[] = {{1.5f, true}, {5.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    AICharacterControl* p = nullptr;
    Build([&](engine::Scene& s) { p = &Person(s, CharacterAction::PoliceMan, vec3(0, 0, c.distance)); });
    p->RunOnFire();
    StepSeconds(1.f);
    EXPECT_EQ(AnimBool(*p, "StartFight"), c.fists);
    EXPECT_EQ(GlobalConstant::isEnemyFight, c.fists);
    ASSERT_TRUE(p->WeaponObj);
    // Fists and gun exclude each other: at 1.5 the gun is hidden and unfired, at 5 it is out and
    // has fired.
    EXPECT_EQ(p->WeaponObj->activeSelf(), !c.fists);
    EXPECT_EQ(p->weapon->shotsFired() > 0, !c.fists);
  }
}

// hp 0 from anywhere: the rag doll takes over once, one money bag drops,
// and the body goes 10 s later. A level's end leaves a provoked person with
// no hero to chase at rest.
TEST_F(AICharacterControlTest, DeathRunsOnceWithRagDollMoneyBagAndRemoval) {
  AICharacterControl* p = nullptr;
  Build([&](engine::Scene& s) { p = &Person(s, CharacterAction::Runner, vec3(2, 0, 6)); });
  // Body and skeleton are held by Ref because the components on the body go first and the body
  // itself later.
  engine::Ref<engine::SceneObject> body = p->object();
  engine::Ref<engine::SceneObject> skeleton = p->playerRoot;
  const int bags = CountTagged(scene(), "money");
  p->status->hp = 0.f;
  p->Dead();
  // The second call must change nothing, which the single extra bag and the death count of 1
  // confirm.
  p->Dead();
  Step(1);
  EXPECT_FALSE(body->GetComponent<AICharacterControl>()) << "the brain is removed";
  EXPECT_FALSE(body->GetComponent<engine::NavAgent>());
  EXPECT_EQ(CountTagged(scene(), "money"), bags + 1);
  EXPECT_EQ(AICharacterControl::Deaths(scene()), 1);
  std::vector<engine::RigidBody*> limbs = skeleton->GetComponentsInChildren<engine::RigidBody>();
  // Also keeps the limb loops below from passing on an empty list.
  ASSERT_GE(limbs.size(), 10u);
  for (engine::RigidBody* rb : limbs) EXPECT_TRUE(rb->enabled() && !rb->isKinematic);
  StepSeconds(4.f);
  float highest = 0;
  for (engine::RigidBody* rb : limbs) highest = std::max(highest, rb->transform().position().y);
  EXPECT_LT(highest, 0.6f) << "fallen to the ground";
  // Now 8 s after death. The limb pointers are last read here, while the body still exists.
  StepSeconds(4.f);
  int asleep = 0;
  for (engine::RigidBody* rb : limbs) asleep += rb->IsSleeping();
  EXPECT_EQ(asleep, int(limbs.size())) << "settled and asleep";
  // Brings the total to just over 10.5 s, past the removal at 10 s.
  StepSeconds(2.5f);
  EXPECT_FALSE(body) << "gone 10 s after death";
}

TEST_F(AICharacterControlTest, AProvokedPersonWithNoHeroStopsWhenTheLevelIsOver) {
  AICharacterControl* p = nullptr;
  Build([&](engine::Scene& s) { p = &Person(s, CharacterAction::Shooter, vec3(0, 0, 6)); });
  GlobalConstant::isGameOver = true;
  // With the hero gone and the attack flag set by hand, the brain must come to rest without a
  // target to read.
  p->player = nullptr;
  p->isAttack = true;
  StepSeconds(0.5f);
  EXPECT_FALSE(p->isActive);
  EXPECT_EQ(p->weapon->shotsFired(), 0);
}

}  // namespace
