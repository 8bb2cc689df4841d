// The shooting range: a bottle broken by the crosshair, the last bottle
// winning, and the man's set piece (effects, bottles, clapping, his death
// and the failure popup without a success after it).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/activateOBjects.h"
#include "game/vehicles/BottleEffectController.h"
#include "tests/game/player/CameraFixture.h"

using namespace engine;

namespace {

// Drives the range through the global kill counters and flags, then checks what the bottle or the
// set piece did after a stated time. Tests that need only a bottle or the man's set piece load a
// bare scene. Those that need the crosshair build the street, because aim is part of what they
// check.
class ShootingRangeTest : public camera_test::CameraFixture {
 protected:
  // A bottle with its shatter effect as a hidden child.
  static BottleEffectController& Bottle(Scene& s, vec3 at, Transform* parent = nullptr) {
    SceneObject& o = s.CreateObject("Bottle", parent);
    o.transform().SetPosition(at);
    o.SetTag("Bottle");
    o.AddComponent<BoxCollider>().size = vec3(0.6f, 3.f, 0.3f);
    SceneObject& shatter = s.CreateObject("Shatter", &o.transform());
    // Hidden at the start, so finding it active later shows that the blast switched it on.
    shatter.SetActive(false);
    auto& b = o.AddComponent<BottleEffectController>();
    b.paticleEffect = shatter;
    return b;
  }
  // Declares the two bools the tests read back. There are no transitions, so a bool changes only
  // when code sets it.
  static std::shared_ptr<AnimatorController> ManController() {
    auto c = std::make_shared<AnimatorController>("Man");
    c->AddParameter("die", AnimatorParameterType::Bool);
    c->AddParameter("clap", AnimatorParameterType::Bool);
    c->AddState("Balance", 1.f, true);
    return c;
  }
};

TEST_F(ShootingRangeTest, EachBottleCountsAndTheOneThatReachesTheTargetWins) {
  struct Case {
    int killsBefore;
    int target;
    bool wins;
  };
  // The win needs the new count to be at or past the target, not equal to it. From 5 of 3 the
  // count becomes 6 and still wins, and with a target of 0 the first bottle is enough. From 1 of 3
  // it becomes 2, which is short.
  const Case cases[] = {{0, 3, false}, {1, 3, false}, {2, 3, true}, {0, 1, true}, {5, 3, true}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.killsBefore << " of " << c.target);
    // The counters are static and outlive the scene, so each case clears them before setting its
    // own numbers.
    GlobalConstant::Reset();
    BottleEffectController* bottle = nullptr;
    LoadScene([&](Scene& s) { bottle = &Bottle(s, vec3(0)); });
    // Both references are taken before the blast, since the raw bottle pointer must not be used
    // once the bottle is destroyed. A Ref reads as false from then on.
    Ref<SceneObject> shatter = bottle->paticleEffect;
    Ref<SceneObject> glass = bottle->object();
    GlobalConstant::totalKill = c.killsBefore;
    GlobalConstant::targetKill = c.target;
    bottle->BottleBlast();
    // The win comes in the same call that breaks the bottle.
    EXPECT_EQ(GlobalConstant::isGameSuccess, c.wins);
    EXPECT_EQ(GlobalConstant::totalKill, c.killsBefore + 1);
    ASSERT_TRUE(shatter);
    EXPECT_TRUE(shatter->activeSelf());
    EXPECT_EQ(shatter->transform().parent(), nullptr) << "the shatter outlives its bottle";
    Step();
    EXPECT_FALSE(glass);
    // The two waits bracket the shatter's life: still there after 3.8 s, gone after 4.1 s.
    StepSeconds(3.8f);
    EXPECT_TRUE(shatter);
    StepSeconds(0.3f);
    EXPECT_FALSE(shatter);
  }
}

TEST_F(ShootingRangeTest, TheCrosshairBreaksABottleOnlyWhenAShotIsFired) {
  GlobalConstant::shootPos = true;  // the aiming framing clears the hero
  GlobalConstant::targetKill = 1;
  Ref<SceneObject> bottle;
  BuildStreet([&](Scene& s) { bottle = Bottle(s, vec3(0.8f, 1.5f, 6)).object(); });
  // The bottle has to survive this wait, since aim alone does not break it. The man in the last
  // test differs: he dies from aim alone.
  Settle();
  EXPECT_TRUE(bottle) << "under the crosshair without a shot";
  EXPECT_EQ(GlobalConstant::totalKill, 0);
  // Stands for one shot. It is expected to be down again two frames later, so a single shot is not
  // left pending.
  GlobalConstant::isFireing = true;
  Step(2);
  EXPECT_FALSE(bottle);
  EXPECT_FALSE(GlobalConstant::isFireing);
  EXPECT_EQ(GlobalConstant::totalKill, 1);
  EXPECT_TRUE(GlobalConstant::isGameSuccess);
}

TEST_F(ShootingRangeTest, SetPieceShowsEffectsThenBottlesAndClapsOnceOnSuccess) {
  activateOBjects* piece = nullptr;
  SceneObject *fx = nullptr, *bottle = nullptr;
  Animator* man = nullptr;
  LoadScene([&](Scene& s) {
    SceneObject& root = s.CreateObject("Set Piece");
    SceneObject& manObj = s.CreateObject("Man", &root.transform());
    man = &manObj.AddComponent<Animator>();
    man->controller = ManController();
    fx = &s.CreateObject("Sparkle", &root.transform());
    fx->SetActive(false);
    bottle = &Bottle(s, vec3(0, 2.4f, 0), &root.transform()).object();
    bottle->SetActive(false);
    piece = &root.AddComponent<activateOBjects>();
    piece->man = *man;
    piece->effect = {*fx};
    piece->WatermelonObjects = {*bottle};
  });
  struct Expect {
    float at;
    bool effects, bottles;
  };
  // Times count from the scene load. The effects must appear between 2.9 and 3.1 s, and the
  // bottles after them, between 3.1 and 3.6 s.
  const Expect timeline[] = {
      {1.9f, false, false}, {2.9f, false, false}, {3.1f, true, false}, {3.6f, true, true}};
  float now = 0;
  for (const Expect& e : timeline) {
    SCOPED_TRACE(e.at);
    // StepSeconds takes a duration, so only the gap is stepped: from 1.9 to 2.9 is 1 s.
    StepSeconds(e.at - now);
    now = e.at;
    EXPECT_EQ(fx->activeSelf(), e.effects);
    EXPECT_EQ(bottle->activeSelf(), e.bottles);
  }
  EXPECT_FALSE(man->GetBool("clap"));
  GlobalConstant::isGameSuccess = true;
  Step();
  EXPECT_TRUE(man->GetBool("clap"));
  EXPECT_TRUE(piece->isclapping());
  // Lowering the bool by hand exposes a repeat: a piece that raised it every frame would have it
  // up again within these three steps.
  man->SetBool("clap", false);
  Step(3);
  EXPECT_FALSE(man->GetBool("clap")) << "claps once";
}

TEST_F(ShootingRangeTest, TheMansDeathDropsHisBottlesShowsThePopupAndWinsNothing) {
  // Shot before the win, and after it: either way his bottles fall and the
  // popup shows; the game-over flag is never raised by him.
  for (bool wonFirst : {false, true}) {
    SCOPED_TRACE(wonFirst ? "after the win" : "before the win");
    GlobalConstant::Reset();
    // Matches the two bottles below, so breaking both reaches the target and only the man's death
    // can hold back the win.
    GlobalConstant::targetKill = 2;
    activateOBjects* piece = nullptr;
    SceneObject* popup = nullptr;
    std::vector<BottleEffectController*> bottles;
    Ref<SceneObject> manRef;
    BuildStreet([&](Scene& s) {
      // Another level's set piece waits switched off, its man alive.
      SceneObject& otherLevel = s.CreateObject("Other Level");
      otherLevel.AddComponent<activateOBjects>();
      otherLevel.SetActive(false);
      SceneObject& root = s.CreateObject("Set Piece");
      root.transform().SetPosition(vec3(-5, 0, 6));
      SceneObject& man = s.CreateObject("Man", &root.transform());
      man.SetTag("man");
      // Starts well to the side of the crosshair, so he lives until the test moves him.
      man.transform().SetPosition(vec3(-5, 0, 6));
      auto& body = man.AddComponent<engine::CapsuleCollider>();
      // Centred 1 above his feet with a height of 2, the capsule spans 0 to 2 and stands on the
      // ground.
      body.center = {0, 1, 0};
      body.height = 2.f;
      auto& animator = man.AddComponent<Animator>();
      animator.controller = ManController();
      manRef = man;
      popup = &s.CreateObject("Missionfail");
      popup->SetActive(false);
      piece = &root.AddComponent<activateOBjects>();
      piece->man = animator;
      piece->Missionfail = *popup;
      // One bottle 0.3 to each side of the man's x of -5.
      for (float x : {-5.3f, -4.7f}) {
        bottles.push_back(&Bottle(s, vec3(x, 2.6f, 6), &root.transform()));
        piece->WatermelonObjects.push_back(bottles.back()->object());
      }
    });
    GlobalConstant::shootPos = true;
    StepSeconds(4.f);  // the bottles are up
    if (wonFirst) GlobalConstant::isGameSuccess = true;
    // The crosshair comes onto the man: no shot needed.
    manRef->transform().SetPosition(vec3(0.8f, 0, 6));
    // He now stands at the x and z where the crosshair test puts its bottle, and no shot flag is
    // raised.
    Step(3);
    EXPECT_FALSE(piece->isAlive);
    EXPECT_TRUE(manRef->GetComponent<Animator>()->GetBool("die"));
    Step();
    for (BottleEffectController* b : bottles) {
      EXPECT_EQ(b->transform().parent(), nullptr);
      // Bottle() adds no rigid body, so one found here was added when the bottles were dropped.
      EXPECT_NE(b->GetComponent<RigidBody>(), nullptr);
    }
    // Breaking both falling bottles wins nothing once he is dead.
    for (BottleEffectController* b : bottles) b->BottleBlast();
    // Holds in both directions: no win is gained after his death, and one already earned is not
    // taken back.
    EXPECT_EQ(GlobalConstant::isGameSuccess, wonFirst);
    // Brackets the popup's delay: hidden after 3.9 s more, shown after 4.1 s.
    StepSeconds(3.9f);
    EXPECT_FALSE(popup->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(GlobalConstant::isGameOver);
  }
}

}  // namespace
