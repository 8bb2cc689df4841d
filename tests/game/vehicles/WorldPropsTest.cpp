// The small world-prop components: far-traffic removal and its counts, the
// timed removals, the explosion push, falling props, the spinning and
// drifting movers and the wind on the grass.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/ActiveOtherParticle.h"
#include "game/vehicles/DestroyGameObject.h"
#include "game/vehicles/DestroyObject.h"
#include "game/vehicles/DestroyVfx.h"
#include "game/vehicles/ExplosionForce.h"
#include "game/vehicles/MoveBetweenPoints.h"
#include "game/vehicles/PropsFallControl.h"
#include "game/vehicles/RotateObject.h"
#include "game/vehicles/WavingAnimationScript.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficMember.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Adds nothing to the scene fixture; it gives these tests a suite name of their own.
class WorldPropsTest : public testing_support::SceneFixture {};

// Each case loads a fresh scene with the player at the origin and the walker out along x. The
// manager's count starts at 2, so a removal that frees one slot leaves 1, while freeing it twice
// would leave 0.
TEST_F(WorldPropsTest, FarTrafficGoesBeyondItsDistanceAndFreesItsSlotOnce) {
  struct Case {
    const char* what;
    float distance;
    bool member;  // counted by the manager through the kit's member
    bool staticMan;
    bool isAuto;
    bool playerDriven;
    bool removed;
  };
  // The limit is strict: 150.01 m removes the walker and 150 m keeps it. The three cases at 500 m
  // are far outside, so there just the flag or the driver can be what keeps the object.
  const Case cases[] = {
      {"just beyond", 150.01f, true, false, false, false, true},
      {"at the distance", 150.f, true, false, false, false, false},
      {"static man", 500.f, true, true, false, false, false},
      {"distance check off", 500.f, true, false, true, false, false},
      {"the player's car", 500.f, true, false, false, true, false},
      {"never counted by a member", 150.01f, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kits::TrafficManager* traffic = nullptr;
    Ref<SceneObject> walker, other;
    kits::MiniMapItem* icon = nullptr;
    LoadScene([&](Scene& s) {
      SceneObject& player = s.CreateObject("Player");
      auto& control = s.CreateObject("AIControl");
      traffic = &control.AddComponent<kits::TrafficManager>();
      traffic->player = player;
      SceneObject& w = s.CreateObject("Walker");
      w.transform().SetPosition(vec3(c.distance, 0, 0));
      auto& far = w.AddComponent<DestroyGameObject>();
      far.human = true;
      far.isStaticMan = c.staticMan;
      far.isAuto = c.isAuto;
      // The icon sits on an object of its own, so it outlives the walker and can still be asked
      // whether it shows.
      icon = &s.CreateObject("Icon").AddComponent<kits::MiniMapItem>();
      far.mapIcon = *icon;
      if (c.playerDriven) w.AddComponent<kits::VehicleAI>().vehicleStatus = kits::VehicleStatus::Player;
      walker = w;
      // A second person the manager counts, who stays.
      SceneObject& o = s.CreateObject("Other");
      o.AddComponent<DestroyGameObject>().human = true;
      other = o;
    });
    // Both branches bring the count to 1 before the second person is added, so one set of
    // expectations serves registered and hand-counted walkers. In the hand-counted case no member
    // was registered that could free the slot.
    if (c.member)
      traffic->Register(*walker, kits::TrafficKind::Person);
    else
      traffic->currentPersons += 1;  // counted by hand, as a scene that skips the member would
    traffic->Register(*other, kits::TrafficKind::Person);
    ASSERT_EQ(traffic->currentPersons, 2);
    Step(3);
    // A Ref turns false once its object is destroyed, which is how these tests see a removal.
    EXPECT_EQ(bool(walker), !c.removed);
    EXPECT_EQ(traffic->currentPersons, c.removed ? 1 : 2) << "one slot for one removal";
    EXPECT_EQ(icon->visible(), !c.removed);
    EXPECT_EQ(traffic->currentVehicles, 0);
  }
}

// Three timers run side by side in one scene, and the timeline samples all of them at each moment.
TEST_F(WorldPropsTest, TimedRemovalsAndTheDelayedSecondStage) {
  Ref<SceneObject> debris, vfx, stage2;
  LoadScene([&](Scene& s) {
    SceneObject& d = s.CreateObject("Debris");
    d.AddComponent<DestroyObject>();  // 3 s by default
    debris = d;
    SceneObject& v = s.CreateObject("Coin Burst");
    v.AddComponent<DestroyVfx>();
    vfx = v;
    SceneObject& two = s.CreateObject("Second Stage");
    // The second stage starts inactive, and its activator sits on a separate, active object.
    two.SetActive(false);
    stage2 = two;
    s.CreateObject("First Stage").AddComponent<ActiveOtherParticle>().Obj = two;
  });
  struct Expect {
    float at;
    bool debris, vfx, second;
  };
  // Neighbouring rows bracket each change: the second stage comes on between 0.25 and 0.4 s, the
  // burst goes between 0.4 and 0.6 s, and the debris goes between 2.9 and 3.1 s.
  const Expect timeline[] = {{0.25f, true, true, false},
                             {0.4f, true, true, true},
                             {0.6f, true, false, true},
                             {2.9f, true, false, true},
                             {3.1f, false, false, true}};
  float now = 0;
  for (const Expect& e : timeline) {
    SCOPED_TRACE(e.at);
    // The times in the table count from the start, so each round steps just the difference: from
    // 0.6 to 2.9 that is 2.3 s.
    StepSeconds(e.at - now);
    now = e.at;
    EXPECT_EQ(bool(debris), e.debris);
    EXPECT_EQ(bool(vfx), e.vfx);
    EXPECT_EQ(stage2->activeSelf(), e.second);
  }
}

// A car is one body under several colliders on children: the blast finds
// that body and pushes it once, as hard as a one-box crate at the same
// distance; a kinematic body is its owner's to move.
TEST_F(WorldPropsTest, ExplosionPushesBodiesInsideItsRadiusAwayAndUpOnceEach) {
  RigidBody *near = nullptr, *far = nullptr, *car = nullptr, *held = nullptr;
  LoadScene([&](Scene& s) {
    // With childBoxes at 0 the collider sits on the body's own object. Otherwise it goes on that
    // many children, each 0.2 m above the last, so one body is reached through several colliders.
    auto body = [&](const char* name, vec3 at, int childBoxes) {
      SceneObject& o = s.CreateObject(name);
      o.transform().SetPosition(at);
      if (childBoxes == 0) o.AddComponent<BoxCollider>();
      for (int i = 0; i < childBoxes; ++i) {
        SceneObject& part = s.CreateObject("Part", &o.transform());
        part.transform().SetLocalPosition(vec3(0, 0.2f * float(i), 0));
        part.AddComponent<BoxCollider>();
      }
      auto& rb = o.AddComponent<RigidBody>();
      // Without gravity a body gains no speed by falling, so the velocities checked below come
      // from the blast.
      rb.useGravity = false;
      return &rb;
    };
    near = body("Crate", vec3(3, 0, 0), 0);
    far = body("Far Crate", vec3(8, 0, 0), 0);
    car = body("Car", vec3(0, 0, 3), 2);
    held = body("Held", vec3(0, 0, -3), 0);
    held->isKinematic = true;
    Box(s, "Wall", vec3(-2, 0, 0), vec3(1));  // static: nothing to push
  });
  Step();
  SceneObject& blast = scene().CreateObject("Blast");
  auto& push = blast.AddComponent<ExplosionForce>();
  // Set before the next frame runs, so the component's first update sees these values. With a
  // radius of 5 the crate, the car and the held body, all 3 m away, are inside, and the far crate
  // at 8 m is outside.
  push.radius = 5, push.power = 10;
  Step(2);
  EXPECT_GT(near->velocity().x, 0.f) << "away from the blast";
  EXPECT_GT(near->velocity().y, 0.f) << "and up";
  EXPECT_FLOAT_EQ(glm::length(far->velocity()), 0.f);
  EXPECT_GT(car->velocity().z, 0.f) << "the car's body, found from its hull";
  // The car has two boxes at the same 3 m as the crate. A push for each collider would give it
  // about twice the crate's speed.
  EXPECT_NEAR(glm::length(car->velocity()), glm::length(near->velocity()), 1e-3f) << "pushed once";
  EXPECT_FLOAT_EQ(glm::length(held->velocity()), 0.f);
}

TEST_F(WorldPropsTest, PropsTaggedForFallingGetABodyAndGoFiveSecondsLater) {
  struct Case {
    const char* tag;
    bool hadBody;
    bool falls;
  };
  // A prop that already has a body must fall as well, so having one may not be taken as a sign
  // that the fall has begun. The last case shows that the tag decides.
  const Case cases[] = {{"Props", false, true}, {"Props", true, true}, {"building", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.hadBody ? " with a body" : ""));
    PropsFallControl* knocker = nullptr;
    Collider* prop = nullptr;
    Ref<SceneObject> propObj;
    LoadScene([&](Scene& s) {
      knocker = &s.CreateObject("Prop Knocker").AddComponent<PropsFallControl>();
      SceneObject& o = s.CreateObject("Bench");
      o.SetTag(c.tag);
      prop = &o.AddComponent<BoxCollider>();
      if (c.hadBody) o.AddComponent<RigidBody>();
      propObj = o;
    });
    // The handler is called directly, so this test depends on no physics contact; the next test
    // covers that path.
    knocker->OnTriggerEnter(*prop);
    knocker->OnTriggerEnter(*prop);  // a second touch changes nothing
    EXPECT_EQ(propObj->GetComponent<RigidBody>() != nullptr, c.falls || c.hadBody);
    // The two waits add up to 5.1 s, so the prop is seen just before and just after its five
    // seconds.
    StepSeconds(4.9f);
    EXPECT_TRUE(propObj);
    StepSeconds(0.2f);
    EXPECT_EQ(bool(propObj), !c.falls);
  }
}

// Through the physics: a car's knocker trigger riding on its moving body
// reaches a static bench by the road, which starts to fall.
TEST_F(WorldPropsTest, ACarsKnockerTriggerTopplesTheStaticPropItDrivesInto) {
  RigidBody* car = nullptr;
  Ref<SceneObject> bench, wall;
  LoadScene([&](Scene& s) {
    SceneObject& c = s.CreateObject("Car");
    c.transform().SetPosition(vec3(0, 1, 0));
    car = &c.AddComponent<RigidBody>();
    car->useGravity = false;
    c.AddComponent<BoxCollider>().size = vec3(1.8f, 1.2f, 4.2f);
    SceneObject& knocker = s.CreateObject("Prop Knocker", &c.transform());
    auto& trigger = knocker.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    // The trigger is 0.5 m longer than the hull, so it reaches 0.25 m further ahead and meets the
    // bench before the solid box does.
    trigger.size = vec3(2.1f, 1.2f, 4.7f);
    knocker.AddComponent<PropsFallControl>();
    SceneObject& b = s.CreateObject("Bench");
    b.SetTag("Props");
    b.transform().SetPosition(vec3(0, 1, 12));
    b.AddComponent<BoxCollider>().size = vec3(1.8f, 0.9f, 0.5f);
    bench = b;
    wall = Box(s, "Shop Wall", vec3(8, 1, 12), vec3(1)).object();
  });
  Step();
  car->SetVelocity(vec3(0, 0, 10));
  // The trigger's front starts at z 2.35 and the bench's near face is at 11.75. At 10 m/s they
  // meet after about 0.94 s, so by 1.5 s the bench has its body but is not yet due to go.
  StepSeconds(1.5f);
  ASSERT_TRUE(bench);
  EXPECT_NE(bench->GetComponent<RigidBody>(), nullptr);
  EXPECT_EQ(wall->GetComponent<RigidBody>(), nullptr) << "untagged scenery stays put";
  // This brings the drive to 6.5 s, past the removal due about five seconds after the touch, near
  // 5.94 s.
  StepSeconds(5.f);
  EXPECT_FALSE(bench);
}

TEST_F(WorldPropsTest, MoversStepPerFrameOrSpinWithTime) {
  // The back-and-forth mover: held still where a step lands at x <= 4,
  // drifting right beyond, one 0.1 step a frame whatever the frame time.
  // At exactly 4 the first step already lands beyond: it drifts.
  struct Case {
    float startX;
    float dt;
    float afterTenFrames;
  };
  // Ten frames of 0.1 make 1, so 5 ends at 6 with either frame time. From 3.5 a step would land at
  // 3.6, not beyond 4, so the mover is held; from 4 it lands at 4.1 and drifts on to 5.
  const Case cases[] = {{3.5f, 1.f / 60, 3.5f},
                        {-10.f, 1.f / 60, -10.f},
                        {4.f, 1.f / 60, 5.f},
                        {5.f, 1.f / 60, 6.f},
                        {5.f, 1.f / 20, 6.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startX << " at dt " << c.dt);
    SceneObject* mover = nullptr;
    LoadScene([&](Scene& s) {
      mover = &s.CreateObject("Blimp");
      mover->transform().SetPosition(vec3(c.startX, 50, 0));
      mover->AddComponent<MoveBetweenPoints>();
    });
    Step(10, c.dt);
    EXPECT_NEAR(mover->transform().position().x, c.afterTenFrames, 1e-4f);
  }

  SceneObject* sign = nullptr;
  LoadScene([&](Scene& s) {
    sign = &s.CreateObject("Sign");
    // Turning 90 degrees about z lays the sign's own up along -x. A spin about the world's up
    // would swing that axis away, which the check on up.x would catch.
    sign->transform().SetEulerAngles(vec3(0, 0, 90));  // tilted: the spin is about its own up
    sign->AddComponent<RotateObject>().speed = 45;
  });
  StepSeconds(1.f);
  const vec3 up = sign->transform().up();
  EXPECT_NEAR(up.x, -1.f, 1e-3f) << "its own up axis stays where it was";
  // With the spin axis along x, forward turns in the y-z plane, so the angle is taken from y and
  // z. One second at 45 degrees a second gives 45; either direction passes, and 1.5 degrees allows
  // for two frames at 60 a second.
  const float yaw = glm::degrees(std::atan2(sign->transform().forward().y, sign->transform().forward().z));
  EXPECT_NEAR(std::fabs(yaw), 45.f, 1.5f);
}

// The checks treat x and y of waveAndDistance as the moving phase, x rising and y falling, while z
// and w must keep their values. The fourth component is the strength that bounds the drift.
TEST_F(WorldPropsTest, WindDriftsTheGrassPhaseByAtMostItsStrength) {
  render::MeshRenderer *windy = nullptr, *calm = nullptr;
  LoadScene([&](Scene& s) {
    windy = &s.CreateObject("Grass").AddComponent<render::MeshRenderer>();
    windy->material.waveAndDistance = vec4(0.5f, 0.5f, 0.12f, 2.f);
    windy->object().AddComponent<WavingAnimationScript>();
    calm = &s.CreateObject("Still Grass").AddComponent<render::MeshRenderer>();
    calm->material.waveAndDistance = vec4(0.5f, 0.5f, 0.12f, 0.f);
    calm->object().AddComponent<WavingAnimationScript>();
  });
  const float dt = 1.f / 60;
  vec4 before = windy->material.waveAndDistance;
  // Checked each frame, so one large jump cannot hide in the total. At strength 2 a frame may move
  // the phase by 2 * 0.1 / 60, about 0.0033, which adds up to at most about 0.2 over the 60
  // frames.
  for (int i = 0; i < 60; ++i) {
    Step(1, dt);
    const vec4 now = windy->material.waveAndDistance;
    EXPECT_GE(now.x, before.x);
    EXPECT_LE(now.x - before.x, 2.f * 0.1f * dt + 1e-6f);
    EXPECT_LE(now.y, before.y);
    EXPECT_GE(now.y - before.y, -2.f * 0.1f * dt - 1e-6f);
    before = now;
  }
  EXPECT_GT(before.x, 0.5f) << "the phase moves on";
  EXPECT_FLOAT_EQ(before.z, 0.12f);
  EXPECT_FLOAT_EQ(before.w, 2.f);
  // With strength 0 the phase must not move at all, so the whole vector is compared exactly.
  EXPECT_EQ(calm->material.waveAndDistance, vec4(0.5f, 0.5f, 0.12f, 0.f));
}

}  // namespace
