// Timed calls and resumable routines under time scale 1 and 0.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Counts its calls so a test can tell not fired, fired once and fired again apart. Invoke takes
// the members as template arguments, which is also how they are queried and cancelled.
class Timed : public Component {
 public:
  int pings = 0, pongs = 0;
  void Ping() { ++pings; }
  void Pong() { ++pongs; }
};

class SchedulerTest : public testing_support::SceneFixture {
 protected:
  Timed* timed = nullptr;
  // Turns false when the object is destroyed, where the raw pointer in timed would just dangle.
  Ref<SceneObject> holder;
  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([this](Scene& s) {
      auto& o = s.CreateObject("timed");
      timed = &o.AddComponent<Timed>();
      holder = &o;
    });
  }
};

TEST_F(SchedulerTest, InvokeFiresOnceAfterItsDelay) {
  timed->Invoke<&Timed::Ping>(0.5f);
  EXPECT_TRUE(timed->IsInvoking<&Timed::Ping>());
  // Nine frames of 0.05 s stop at 0.45, short of the delay; the two after them pass 0.5, so
  // rounding in the sum cannot decide the result.
  StepSeconds(0.45f, 0.05f);
  EXPECT_EQ(timed->pings, 0);
  StepSeconds(0.1f, 0.05f);
  EXPECT_EQ(timed->pings, 1);
  StepSeconds(2.f, 0.05f);
  EXPECT_EQ(timed->pings, 1);
  EXPECT_FALSE(timed->IsInvoking());
}

TEST_F(SchedulerTest, RepeatingCallsKeepTheirRateAndCancelByMember) {
  timed->InvokeRepeating<&Timed::Ping>(0.f, 0.1f);
  timed->InvokeRepeating<&Timed::Pong>(0.f, 0.1f);
  StepSeconds(1.0f, 0.02f);
  // 1.0 s at 0.1 s apart is ten calls; the margin of one covers the call at time zero and rounding
  // at the end.
  EXPECT_NEAR(timed->pings, 10, 1);
  timed->CancelInvoke<&Timed::Ping>();
  int pingsAtCancel = timed->pings, pongsAtCancel = timed->pongs;
  StepSeconds(0.5f, 0.02f);
  EXPECT_EQ(timed->pings, pingsAtCancel);
  EXPECT_GT(timed->pongs, pongsAtCancel);
  timed->CancelInvoke();
  pongsAtCancel = timed->pongs;
  StepSeconds(0.5f, 0.02f);
  EXPECT_EQ(timed->pongs, pongsAtCancel);
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesTimedCalls) {
  timed->Invoke<&Timed::Ping>(0.2f);
  Time::SetTimeScale(0.f);
  StepSeconds(5.f);
  EXPECT_EQ(timed->pings, 0);
  Time::SetTimeScale(1.f);
  StepSeconds(0.25f);
  EXPECT_EQ(timed->pings, 1);
}

TEST_F(SchedulerTest, TimedCallsDieWithTheirObject) {
  timed->InvokeRepeating<&Timed::Ping>(0.1f, 0.1f);
  scene().Destroy(*holder);
  StepSeconds(1.f);
  // timed points into the destroyed object by now, so its count is out of reach.
  EXPECT_FALSE(holder);
}

// stage belongs to the caller and is written after each resume, so that variable must outlive the
// routine.
Routine CountWaits(int& stage, bool realtime) {
  stage = 1;
  if (realtime) co_await WaitRealtime{0.5f};
  else co_await WaitSeconds{0.5f};
  stage = 2;
  co_await NextFrame{};
  stage = 3;
}

TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitAtOnce) {
  int stage = 0;
  timed->StartCoroutine(CountWaits(stage, false));
  EXPECT_EQ(stage, 1);
  StepSeconds(0.48f);
  EXPECT_EQ(stage, 1);
  Step();  // t = 0.5: the wait is over
  EXPECT_EQ(stage, 2);
  Step();
  EXPECT_EQ(stage, 3);
  EXPECT_EQ(scene().scheduler().runningCount(), 0u);
}

TEST_F(SchedulerTest, GameTimeWaitFreezesWhileRealtimeWaitRunsOn) {
  int game = 0, real = 0;
  timed->StartCoroutine(CountWaits(game, false));
  timed->StartCoroutine(CountWaits(real, true));
  Time::SetTimeScale(0.f);
  StepSeconds(1.f);
  EXPECT_EQ(game, 1);
  // One real second passes the 0.5 s wait; stage 2 or 3 both prove it, since the NextFrame wait
  // may be over too.
  EXPECT_GE(real, 2);
}

Routine Inner(std::vector<int>& log) {
  log.push_back(1);
  co_await WaitSeconds{0.1f};
  log.push_back(2);
}
Routine Outer(std::vector<int>& log) {
  co_await Inner(log);
  log.push_back(3);
  // The lambda holds log by reference, so the 4 pushed by the test between frames is what lets
  // this wait end.
  co_await WaitUntil{[&log] { return log.size() >= 4; }};
  log.push_back(5);
}

TEST_F(SchedulerTest, NestedRoutineAndWaitUntil) {
  std::vector<int> log;
  timed->StartCoroutine(Outer(log));
  StepSeconds(0.2f);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  log.push_back(4);
  Step();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(SchedulerTest, RoutinesStopWithTheirObjectAndOnRequest) {
  int a = 0, b = 0;
  RoutineId id = timed->StartCoroutine(CountWaits(a, false));
  timed->StopCoroutine(id);
  StepSeconds(1.f);
  EXPECT_EQ(a, 1);
  timed->StartCoroutine(CountWaits(b, false));
  holder->SetActive(false);  // deactivation ends routines too
  StepSeconds(1.f);
  EXPECT_EQ(b, 1);
}

}  // namespace
