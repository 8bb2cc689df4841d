// The police: the watcher turning alarms into reactions, the officer in a
// car firing on every third frame, the zone that wakes static officers,
// and nobody firing or striking into the open gun shop.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/npc/EnemyActivater.h"
#include "game/npc/NearObjectController.h"
#include "game/economy/Store.h"
#include "game/npc/PoliceManHandlerInCar.h"
#include "kits/weapons/WeaponLauncher.h"
#include "tests/game/npc/NpcFixture.h"

namespace {

using engine::vec3;
using npc_test::NpcFixture;

// Tests that need the hero's watcher add it themselves, since the shared yard comes without one.
class PoliceTest : public NpcFixture {
 protected:
  NearObjectController* watcher = nullptr;
  // Call this after Build, which creates the hero, and before raising gunfire: a flag set earlier
  // would be cleared when the watcher starts and the test would wait for a reaction that never
  // comes.
  void AddWatcher() {
    watcher = &hero->AddComponent<NearObjectController>();
    watcher->areaCenterPoint = *hero;
    Step(2);  // started: its start clears the gunfire alarm
  }
};

// Gunfire with three runners and an officer in range: the runners flee, the
// officer attacks within a scan, the alarm is lowered; a person out of
// range and one whose brain is off hear nothing.
TEST_F(PoliceTest, WatcherMakesThePeopleInRangeReactToGunfireAndLowersTheAlarm) {
  std::vector<AICharacterControl*> runners;
  AICharacterControl *officer = nullptr, *far = nullptr, *off = nullptr;
  Build([&](engine::Scene& s) {
    // The runners stand at x -4, 0 and 4 with z 8, so the outer two are about 8.9 units from the
    // hero at the origin.
    for (int i = 0; i < 3; ++i)
      runners.push_back(&Person(s, CharacterAction::Runner, vec3(4.f * float(i) - 4, 0, 8)));
    officer = &Person(s, CharacterAction::PoliceMan, vec3(0, 0, -12));
    far = &Person(s, CharacterAction::PoliceMan, vec3(45, 0, 0));
    // He stands 10 units away, nearer than the officer at 12 who does react, so distance cannot
    // explain his silence, only the disabled brain.
    off = &Person(s, CharacterAction::PoliceMan, vec3(-10, 0, 0));
  });
  AddWatcher();
  // Switched off after the watcher has started, and before the alarm, so the scan meets a brain
  // that is already disabled.
  off->SetEnabled(false);
  GlobalConstant::runOnFire = true;
  StepSeconds(0.25f);
  EXPECT_FALSE(GlobalConstant::runOnFire);
  for (AICharacterControl* r : runners) EXPECT_TRUE(AnimBool(*r, "RunOnfire"));
  EXPECT_TRUE(officer->isAttack);
  EXPECT_FALSE(far->isAttack);
  EXPECT_FALSE(off->isAttack);
  bool offStillListed = false;
  // The list holds handles, so the raw pointer behind each one is compared.
  for (auto& p : watcher->nearObjects) offStillListed |= p.get() == off;
  EXPECT_TRUE(offStillListed) << "a disabled brain stays in the scan list";
}

// The hero starts at the origin, 50 and 52 units from the two. Moving him to x 48 leaves them 2
// and 4 units away, so the nearer one staying calm can only come from his role.
TEST_F(PoliceTest, AlarmWithNobodyInRangeStaysUpAndThePoliceAlarmLeavesThugsAlone) {
  AICharacterControl *thug = nullptr, *officer = nullptr;
  Build([&](engine::Scene& s) {
    thug = &Person(s, CharacterAction::Shooter, vec3(50, 0, 0));
    officer = &Person(s, CharacterAction::PoliceMan, vec3(52, 0, 0));
  });
  AddWatcher();
  // Set once and not raised again: the reaction after the hero's move must come from this same
  // alarm, still waiting.
  GlobalConstant::policeManActive = true;
  StepSeconds(0.5f);
  EXPECT_TRUE(GlobalConstant::policeManActive) << "nobody in range: the alarm waits";
  hero->transform().SetPosition(vec3(48, 0, 0));
  StepSeconds(0.5f);
  EXPECT_FALSE(GlobalConstant::policeManActive);
  EXPECT_TRUE(officer->isAttack);
  EXPECT_FALSE(thug->isAttack) << "armed thugs do not answer a run-over";
}

TEST_F(PoliceTest, OfficerInACarFiresOnEveryThirdFrameWithinTenUnits) {
  struct Case {
    float distance;
    // The limit itself counts as in range: 10 fires, 10.01 does not.
    bool acts;
  } cases[] = {{5.f, true}, {10.f, true}, {10.01f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    PoliceManHandlerInCar* officer = nullptr;
    Build([&](engine::Scene& s) {
      auto& o = s.CreateObject("Officer");
      o.transform().SetPosition(vec3(c.distance, 0, 0));
      // A heading that is wrong for either outcome. The hero lies towards -x, which is yaw 270, so
      // an officer who turns ends far from 30 and one who ignores him keeps it.
      o.transform().SetEulerAngles(vec3(0, 30, 0));
      officer = &o.AddComponent<PoliceManHandlerInCar>();
      auto& gun = s.CreateObject("Gun", &o.transform());
      auto& launcher = gun.AddComponent<kits::WeaponLauncher>();
      launcher.belongsToNpc = true;
      launcher.unlimitedAmmo = true;
      officer->weaponController = launcher;
    });
    // Build has already stepped the scene, and an officer in range may have fired in those frames.
    officer->fireRequests = 0;
    int acting = 0;
    for (int i = 0; i < 30; ++i) {
      Step(1);
      // Taken from the engine's own frame number, so the expected count does not depend on which
      // frame Build stopped at.
      acting += engine::Time::frameCount() % 3 == 0;
    }
    EXPECT_EQ(officer->fireRequests, c.acts ? acting : 0);
    const float yaw = officer->transform().eulerAngles().y;
    if (c.acts)
      EXPECT_NEAR(yaw, 270.f, 0.5f) << "turned to face the hero, heading only";
    else
      EXPECT_NEAR(yaw, 30.f, 0.5f);
  }
}

TEST_F(PoliceTest, ZoneWakesItsStaticOfficersForTheHeroOnly) {
  AICharacterControl* guard = nullptr;
  EnemyActivater* zone = nullptr;
  Build([&](engine::Scene& s) {
    guard = &Person(s, CharacterAction::PoliceManStatic, vec3(0, 0, 15));
    auto& z = s.CreateObject("Zone");
    z.transform().SetPosition(vec3(0, 0, 20));
    zone = &z.AddComponent<EnemyActivater>();
    // The officers a zone wakes are the ones listed here. The zone has no collider of its own, and
    // the test calls its trigger handler directly.
    zone->nearObjController.emplace_back(*guard);
  });
  auto& stranger = scene().CreateObject("Stranger");
  stranger.SetTag("Human");
  zone->OnTriggerEnter(stranger.AddComponent<engine::SphereCollider>());
  EXPECT_FALSE(guard->activeEnemy);
  StepSeconds(0.5f);
  EXPECT_FALSE(guard->isPlayerInRange) << "stands at his post";
  // The fist is a child of the hero but carries its own tag, so the zone has to judge the object
  // that entered and not its parent.
  zone->OnTriggerEnter(*fist->GetComponent<engine::Collider>());
  EXPECT_FALSE(guard->activeEnemy) << "a fist is not the hero";
  // The yard's hero has no collider of his own, so he gets one here to enter the zone with.
  auto& heroBody = hero->AddComponent<engine::SphereCollider>();
  zone->OnTriggerEnter(heroBody);
  EXPECT_TRUE(guard->activeEnemy);
  StepSeconds(1.f);
  EXPECT_TRUE(guard->isPlayerInRange);
  EXPECT_TRUE(guard->agent->enabled());
}

// A provoked officer at gun range and one at fist range, and an officer in
// a car: while the hero is inside the open gun shop none of them fires,
// strikes or aims; once he has closed it they go on.
TEST_F(PoliceTest, NobodyShootsOrStrikesIntoTheOpenGunShop) {
  // The distance decides how an officer on foot fights: 5 units is gun range, 1.5 is fist range.
  // The last check of the loop tells the two apart by the same figure.
  struct Case {
    const char* name;
    float distance;
    bool inCar;
  } cases[] = {{"officer with his gun", 5.f, false}, {"officer with his fists", 1.5f, false},
               {"officer in a car", 5.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AICharacterControl* onFoot = nullptr;
    PoliceManHandlerInCar* inCar = nullptr;
    Store* shop = nullptr;
    Build([&](engine::Scene& s) {
      shop = &s.CreateObject("Gun Shop").AddComponent<Store>();
      if (!c.inCar) {
        onFoot = &Person(s, CharacterAction::PoliceMan, vec3(0, 0, c.distance));
        return;
      }
      auto& o = s.CreateObject("Officer");
      o.transform().SetPosition(vec3(c.distance, 0, 0));
      inCar = &o.AddComponent<PoliceManHandlerInCar>();
      auto& launcher = s.CreateObject("Gun", &o.transform()).AddComponent<kits::WeaponLauncher>();
      launcher.belongsToNpc = true;
      launcher.unlimitedAmmo = true;
      inCar->weaponController = launcher;
    });
    shop->GunsResetPostion();
    // Asserted because with the shop closed the zero shots expected below would prove nothing
    // about it.
    ASSERT_TRUE(Store::HeroInside());
    // The case with fists ends with this shared flag true, so it is lowered before each case is
    // measured.
    GlobalConstant::isEnemyFight = false;
    // The shop was still closed while Build stepped the scene, so requests made then must not
    // count against the officer.
    if (inCar) inCar->fireRequests = 0;
    // An officer on foot has to be provoked first; the one in the car acts on the hero's distance
    // alone.
    if (onFoot) onFoot->RunOnFire();
    StepSeconds(1.5f);
    // On foot this counts shots that left the weapon, in the car only the requests to fire.
    const auto fired = [&] { return onFoot ? onFoot->weapon->shotsFired() : inCar->fireRequests; };
    EXPECT_EQ(fired(), 0);
    EXPECT_FALSE(GlobalConstant::isEnemyFight);
    if (onFoot) {
      EXPECT_FALSE(AnimBool(*onFoot, "weaponOn"));
    }
    EXPECT_EQ(GlobalConstant::playerHealth, 100.f);

    shop->Close();
    EXPECT_FALSE(Store::HeroInside());
    StepSeconds(1.5f);
    // A fist fight shows in the shared flag and not in shots. For the others the count was still
    // zero before the shop closed, so anything above it was fired afterwards.
    if (c.distance < 2.f)
      EXPECT_TRUE(GlobalConstant::isEnemyFight);
    else
      EXPECT_GT(fired(), 0);
  }
}

}  // namespace
