/*
 * Runs Animator on small state machines built in code and checks its clock, transitions, blending,
 * parameters and root motion. A test builds an AnimatorController, Spawn puts it on an object in a
 * newly loaded scene, parameters are written between frames, and Frames advances the game so that
 * the Animator can act on them. The frame counts are exact, so they depend on two rules: the frame
 * that takes a transition leaves the new state at time zero, and a second transition has to wait
 * for the next frame.
 */
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;  // exact in game time, so clocks compare tightly

// A fighter: looping idle, a 1.4 s punch on a trigger, a kick on a bool, a
// death from any state, a run that blends by a float.
std::shared_ptr<AnimatorController> Fighter() {
  auto c = std::make_shared<AnimatorController>("Fighter");
  c->AddParameter("Punch", AnimatorParameterType::Trigger);
  c->AddParameter("isKick", AnimatorParameterType::Bool);
  c->AddParameter("isDead", AnimatorParameterType::Bool);
  c->AddParameter("Forward", AnimatorParameterType::Float);
  // Added first, which makes it the state a new Animator starts in; the tests rely on that order.
  c->AddState("Idle", 2.0f, true);
  c->AddState("Punch", 1.4f);
  c->AddState("Kick", 0.9f);
  c->AddState("Run", 0.8f, true);
  c->AddState("Dead", 1.0f);
  c->AddTransition("Idle", "Punch").When("Punch", AnimatorConditionMode::If);
  // No condition, only an exit time: the punch returns to idle by itself after 1.4 s, which is 70
  // frames of kDt. The kick below has no exit time and lasts as long as its bool is held.
  c->AddTransition("Punch", "Idle").ExitTime(1.0f);
  c->AddTransition("Idle", "Kick").When("isKick", AnimatorConditionMode::If);
  c->AddTransition("Kick", "Idle").When("isKick", AnimatorConditionMode::IfNot);
  // Both comparisons are strict, so with Forward at exactly 0.1 neither this transition nor the
  // one back applies and the fighter stays in whichever of the two states it is in.
  c->AddTransition("Idle", "Run").When("Forward", AnimatorConditionMode::Greater, 0.1f);
  c->AddTransition("Run", "Idle").When("Forward", AnimatorConditionMode::Less, 0.1f);
  c->AddAnyStateTransition("Dead").When("isDead", AnimatorConditionMode::If);
  return c;
}

class AnimatorTest : public testing_support::SceneFixture {
 protected:
  // Returns the Animator before a frame has advanced its clock, so a test can write parameters
  // that the first frame already sees. The controller is set inside the callback, while the scene
  // is being built.
  Animator& Spawn(std::shared_ptr<const AnimatorController> c) {
    Animator* made = nullptr;
    LoadScene([&](Scene& s) {
      made = &s.CreateObject("Hero").AddComponent<Animator>();
      made->controller = std::move(c);
    });
    return *made;
  }
  void Frames(int n) { Step(n, kDt); }
};

TEST_F(AnimatorTest, NormalizedTimeFollowsGameTime) {
  Animator& a = Spawn(Fighter());
  EXPECT_TRUE(a.IsName("Idle"));
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.f);
  Frames(50);  // 1 s of a 2 s loop
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f);

  Time::SetTimeScale(0);
  Frames(100);
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f) << "a frozen game freezes the character";

  Time::SetTimeScale(0.5f);
  Frames(50);  // 0.5 s of game time
  EXPECT_NEAR(a.normalizedTime(), 0.75f, 1e-4f);
  Time::SetTimeScale(1);

  Frames(75);  // 1.5 s more: a looping state counts past 1
  EXPECT_NEAR(a.normalizedTime(), 1.5f, 1e-4f);
  // PoseTime is in seconds of the clip, not a fraction: 1.5 loops leave a fraction of 0.5, and
  // half of the 2 s idle is 1.0.
  EXPECT_NEAR(a.PoseTime(), 1.0f, 1e-3f) << "the pose wraps to the loop's middle";
}

TEST_F(AnimatorTest, HeldStateCountsPastOneAndSpeedsScaleTheClock) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Open", 1.0f, false, 2.0f);  // the clip itself runs at double speed
  Animator& a = Spawn(c);
  a.speed = 0.5f;
  Frames(75);  // 1.5 s at an overall speed of 1
  EXPECT_NEAR(a.normalizedTime(), 1.5f, 1e-4f);
  // Without looping, PoseTime stops at the 1 s length while normalizedTime runs on to 1.5. Code
  // can therefore wait for a value of 1 or more without having to catch the exact frame.
  EXPECT_NEAR(a.PoseTime(), 1.0f, 1e-5f) << "a held state rests on its last pose";
}

TEST_F(AnimatorTest, TriggerFiresOnceAndWaitsUntilATransitionTakesIt) {
  Animator& a = Spawn(Fighter());
  a.SetTrigger("Punch");
  Frames(1);
  EXPECT_TRUE(a.IsName("Punch"));
  EXPECT_NEAR(a.normalizedTime(), 0.f, 1e-6f) << "the new state starts at its beginning";

  // A second trigger during the punch: nothing leaves Punch on it, so it
  // stays set and fires once the punch has gone back to idle.
  a.SetTrigger("Punch");
  Frames(70);  // exactly 1.4 s: exit time reached, back to idle
  EXPECT_TRUE(a.IsName("Idle"));
  Frames(1);
  EXPECT_TRUE(a.IsName("Punch")) << "the pending trigger fires";
  // 70 frames finish the punch and one more runs in idle, where a trigger that was still set would
  // have started another punch.
  Frames(71);
  EXPECT_TRUE(a.IsName("Idle"));
  Frames(100);
  EXPECT_TRUE(a.IsName("Idle")) << "each trigger fired exactly once";

  // Set and reset fall between two frames, so no transition gets to see the trigger.
  a.SetTrigger("Punch");
  a.ResetTrigger("Punch");
  Frames(5);
  EXPECT_TRUE(a.IsName("Idle")) << "a reset trigger never fires";
}

TEST_F(AnimatorTest, ConditionsCompareParametersWithTheirThreshold) {
  struct Row {
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold, value;
    bool fires;
  };
  using T = AnimatorParameterType;
  using M = AnimatorConditionMode;
  // The equal-value rows for Greater and Less pin down the strict comparison: 0.5 against 0.5
  // fires neither.
  const Row rows[] = {
      {T::Bool, M::If, 0, 1, true},
      {T::Bool, M::If, 0, 0, false},
      {T::Bool, M::IfNot, 0, 0, true},
      {T::Bool, M::IfNot, 0, 1, false},
      {T::Float, M::Greater, 0.5f, 0.6f, true},
      {T::Float, M::Greater, 0.5f, 0.5f, false},
      {T::Float, M::Less, 0.5f, 0.4f, true},
      {T::Float, M::Less, 0.5f, 0.5f, false},
      {T::Int, M::Equals, 3, 3, true},
      {T::Int, M::Equals, 3, 2, false},
      {T::Int, M::NotEqual, 3, 2, true},
      {T::Int, M::NotEqual, 3, 3, false},
      {T::Float, M::Equals, 2, 2, true},
      {T::Int, M::Greater, 1, 2, true},
  };
  for (const Row& r : rows) {
    auto c = std::make_shared<AnimatorController>();
    // Written before the first tick, so the default never gets a say.
    c->AddParameter("p", r.type);
    c->AddState("A", 1.0f, true);
    c->AddState("B", 1.0f, true);
    c->AddTransition("A", "B").When("p", r.mode, r.threshold);
    // A new scene for each row, so no parameter value or state carries over from the row before.
    Animator& a = Spawn(c);
    switch (r.type) {
      case T::Bool:
        a.SetBool("p", r.value != 0);
        break;
      case T::Float:
        a.SetFloat("p", r.value);
        break;
      case T::Int:
        a.SetInteger("p", int(r.value));
        break;
      // No row uses a trigger; the case only completes the switch over the types.
      case T::Trigger:
        break;
    }
    Frames(1);
    EXPECT_EQ(a.IsName("B"), r.fires)
        << "mode " << int(r.mode) << " threshold " << r.threshold << " value " << r.value;
  }
}

TEST_F(AnimatorTest, TransitionsFromAStateOnlyLeaveThatState) {
  Animator& a = Spawn(Fighter());
  a.SetFloat("Forward", 1.f);
  Frames(1);
  ASSERT_TRUE(a.IsName("Run"));
  a.SetBool("isKick", true);  // kicks start from idle only
  Frames(10);
  EXPECT_TRUE(a.IsName("Run"));
  // Two frames are needed to get from Run to Kick: the first takes Run to Idle, the second
  // evaluates the transitions that leave Idle.
  a.SetFloat("Forward", 0.f);
  Frames(1);
  EXPECT_TRUE(a.IsName("Idle"));
  Frames(1);
  EXPECT_TRUE(a.IsName("Kick")) << "from idle the held kick bool now applies";
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItself) {
  for (const char* start : {"Idle", "Punch", "Run"}) {
    Animator& a = Spawn(Fighter());
    a.Play(start);
    // isDead stays true from here on, so the any-state condition also holds on each frame spent in
    // Dead itself.
    a.SetBool("isDead", true);
    Frames(1);
    EXPECT_TRUE(a.IsName("Dead")) << "from " << start;
    // 40 frames are 0.8 s of the 1 s death. A restart on each frame would keep the clock near 0
    // instead.
    Frames(40);
    EXPECT_TRUE(a.IsName("Dead"));
    EXPECT_NEAR(a.normalizedTime(), 0.8f, 1e-4f) << "still true, yet the death is not restarted";
  }
}

TEST_F(AnimatorTest, ExitTimeHoldsATransitionUntilTheStateHasPlayedThatFar) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("go", AnimatorParameterType::Bool, 1.f);
  c->AddState("Wave", 1.0f);
  c->AddState("Rest", 1.0f, true);
  c->AddState("Done", 1.0f, true);
  // Both parts must hold: "go" is true from the start by its default, so the exit time alone
  // delays the move to the 25th frame.
  c->AddTransition("Wave", "Rest").When("go", AnimatorConditionMode::If).ExitTime(0.5f);
  c->AddTransition("Rest", "Done").ExitTime(2.0f);
  Animator& a = Spawn(c);
  Frames(24);  // 0.48
  EXPECT_TRUE(a.IsName("Wave"));
  Frames(1);  // 0.5
  EXPECT_TRUE(a.IsName("Rest"));
  // Rest started at 0 on the frame that left Wave, so 99 frames bring it to 1.98 and the hundredth
  // to 2.0.
  Frames(99);
  EXPECT_TRUE(a.IsName("Rest")) << "an exit time past 1 lets a looping state repeat first";
  Frames(1);
  EXPECT_TRUE(a.IsName("Done"));
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsStartAndRestartsTheCurrentOne) {
  Animator& a = Spawn(Fighter());
  Frames(30);
  a.Play("Dead");
  EXPECT_TRUE(a.IsName("Dead")) << "Play takes effect at once";
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.f);
  Frames(10);
  EXPECT_NEAR(a.normalizedTime(), 0.2f, 1e-4f);
  a.Play("Dead");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.f) << "playing the current state restarts it";
  Frames(9);
  // Moves only the clock; unlike Play it takes no state name and so cannot change the state.
  a.SetNormalizedTime(0.f);
  EXPECT_TRUE(a.IsName("Dead"));
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.f) << "restart keeps the state";
  // An unknown name is logged and the current state stays.
  a.Play("Dance");  // not in the description
  EXPECT_TRUE(a.IsName("Dead"));
  EXPECT_TRUE(Log::Contains("no state \"Dance\""));
}

TEST_F(AnimatorTest, CrossFadeReportsBothStatesAndTheBlendWeight) {
  auto c = Fighter();
  auto ctrl = std::make_shared<AnimatorController>(*c);
  ctrl->AddParameter("Wave", AnimatorParameterType::Trigger);
  ctrl->AddState("Wave", 1.0f);
  ctrl->AddTransition("Idle", "Wave").When("Wave", AnimatorConditionMode::If).Duration(0.4f);
  Animator& a = Spawn(ctrl);
  Frames(25);  // idle at 0.25
  a.SetTrigger("Wave");
  Frames(1);
  EXPECT_TRUE(a.IsName("Wave")) << "the destination is current as soon as the fade starts";
  EXPECT_TRUE(a.isInTransition());
  EXPECT_EQ(a.previousStateName(), "Idle");
  Frames(10);  // 0.2 s of a 0.4 s fade
  EXPECT_NEAR(a.transitionWeight(), 0.5f, 1e-4f);
  EXPECT_NEAR(a.normalizedTime(), 0.2f, 1e-4f);
  // Idle had 25 frames plus the one that took the trigger, 0.52 s. Ten more make 0.72 s, and 0.72
  // / 2 is 0.36.
  EXPECT_NEAR(a.previousNormalizedTime(), 0.36f, 1e-4f) << "the old state keeps moving while it fades";
  // This completes the 0.4 s, after which the previous state's name is empty and the weight rests
  // at 1.
  Frames(10);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_EQ(a.previousStateName(), "");
  EXPECT_FLOAT_EQ(a.transitionWeight(), 1.f);
}

TEST_F(AnimatorTest, StepSequenceWaitsOnEachStatesProgressAfterARestart) {
  // How the car sequence drives the hero: play the first step, wait for its
  // progress to reach 1, write the next status, restart, wait again.
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("CarStatus", AnimatorParameterType::Float);
  c->AddState("Idle", 1.0f, true);
  c->AddState("Drive Car", 1.0f);
  c->AddState("Enter", 1.5f);
  // Drive Car has no exit, so it is held past its end until CarStatus becomes 2. Equals needs the
  // exact value, which a damped write might not reach in time.
  c->AddTransition("Drive Car", "Enter").When("CarStatus", AnimatorConditionMode::Equals, 2).Duration(0.25f);
  Animator& a = Spawn(c);
  Frames(7);
  a.SetFloat("CarStatus", 1);
  a.Play("Drive Car");
  // Counts frames and also caps the wait at 1000, so a clock that never reaches 1 fails the test
  // instead of hanging it.
  int frames = 0;
  while (a.normalizedTime() < 1.f && frames < 1000) Frames(1), ++frames;
  EXPECT_EQ(frames, 50);
  a.SetFloat("CarStatus", 2);
  // Rewinds Drive Car, since its clock already stands at 1 and a caller waiting for 1 would
  // otherwise be done at once.
  a.SetNormalizedTime(0);
  Frames(1);
  ASSERT_TRUE(a.IsName("Enter"));
  EXPECT_LT(a.normalizedTime(), 0.01f) << "the fade does not hand over the old state's finished clock";
  frames = 1;
  while (a.normalizedTime() < 1.f && frames < 1000) Frames(1), ++frames;
  // 1.5 s is 75 frames. The 0.25 s fade adds none, because the new state's clock runs from the
  // start of the fade.
  EXPECT_EQ(frames, 76) << "one frame to take the transition, then the 1.5 s state";
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsState) {
  Animator& a = Spawn(Fighter());
  Frames(10);
  a.SetEnabled(false);
  // The trigger is stored although the Animator is disabled, and fires on the first frame after it
  // is enabled again.
  a.SetTrigger("Punch");
  Frames(50);
  EXPECT_TRUE(a.IsName("Idle"));
  EXPECT_NEAR(a.normalizedTime(), 0.1f, 1e-4f);
  a.SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(a.IsName("Punch"));
}

TEST_F(AnimatorTest, DampedFloatEasesTowardItsTarget) {
  Animator& a = Spawn(Fighter());
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    // Damping advances by the time step passed in, once per call; no frame is stepped in this
    // test. A caller should therefore make one such call per frame.
    a.SetFloat("Forward", 1.f, 0.2f, kDt);
    float now = a.GetFloat("Forward");
    EXPECT_GT(now, last);
    EXPECT_LT(now, 1.f);
    last = now;
  }
  // 200 calls of 0.02 s make 4 s, twenty damp times, enough to come within 0.001 of the target.
  for (int i = 0; i < 200; ++i) a.SetFloat("Forward", 1.f, 0.2f, kDt);
  EXPECT_NEAR(a.GetFloat("Forward"), 1.f, 1e-3f);
  a.SetFloat("Forward", 0.f);
  EXPECT_FLOAT_EQ(a.GetFloat("Forward"), 0.f) << "without a damp time the value is written as is";
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
  Animator& a = Spawn(Fighter());
  a.SetBool("isSwimming", true);
  a.SetBool("isSwimming", true);
  EXPECT_FALSE(a.GetBool("isSwimming"));
  // Two writes and a read of the unknown name leave a single warning, so a call made each frame
  // does not flood the log.
  EXPECT_EQ(Log::Count("\"isSwimming\" does not exist"), 1u);
  // A write of the wrong type is refused, not converted: 1 does not become true.
  a.SetFloat("isKick", 1.f);
  EXPECT_FALSE(a.GetBool("isKick"));
  EXPECT_TRUE(Log::Contains("\"isKick\" is a bool, not a float"));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenApplied) {
  auto c = std::make_shared<AnimatorController>();
  // Velocity in the object's own space, here 2 units per second along its forward +z.
  c->AddState("Walk", 1.0f, true).rootVelocity = vec3(0, 0, 2);
  Animator& a = Spawn(c);
  Frames(50);
  EXPECT_NEAR(glm::length(a.transform().position()), 0.f, 1e-6f);
  a.applyRootMotion = true;
  // The yaw turns local +z to world +x, so 50 frames, 1 s, move the object 2 along x and leave z
  // at 0. Ignoring the rotation would move it along z.
  a.transform().SetEulerAngles(vec3(0, 90, 0));  // facing +x
  Frames(50);
  EXPECT_NEAR(a.transform().position().x, 2.f, 1e-3f);
  EXPECT_NEAR(a.transform().position().z, 0.f, 1e-3f);
}

}  // namespace
