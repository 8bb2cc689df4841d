/*
 * Plays a two-second Timeline on a camera object and checks position, marker and finish callback.
 * The fixture builds it during scene load, and it runs without a Play call. Its callbacks count
 * into fixture members that the tests read after stepping.
 */
#include "engine/sequence/Timeline.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class TimelineTest : public testing_support::SceneFixture {
 protected:
  Timeline* timeline = nullptr;
  SceneObject* cam = nullptr;
  int finished = 0, marked = 0;
  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([this](Scene& s) {
      cam = &s.CreateObject("cam");
      timeline = &s.CreateObject("intro").AddComponent<Timeline>();
      timeline->duration = 2.f;
      // Two keys move x from 0 to 100 over 2 s, so halfway through it should be near 50.
      timeline->tracks.push_back({Ref<SceneObject>(cam),
                                  {{0.f, vec3(0, 10, 0), quat(1, 0, 0, 0)}, {2.f, vec3(100, 10, 0), quat(1, 0, 0, 0)}}});
      timeline->markers.push_back({1.f, [this] { ++marked; }});
      timeline->onFinished = [this] { ++finished; };
    });
  }
};

TEST_F(TimelineTest, PlaysTracksFiresMarkersAndFinishesOnce) {
  StepSeconds(1.0f, 0.02f);
  // At 50 units per second a 0.02 s step moves 1 unit, which is the tolerance.
  EXPECT_NEAR(cam->transform().position().x, 50.f, 1.f);
  EXPECT_EQ(marked, 1);
  StepSeconds(2.f, 0.02f);
  EXPECT_FLOAT_EQ(cam->transform().position().x, 100.f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(marked, 1);
}

TEST_F(TimelineTest, PauseHoldsAndTimeScaleZeroFreezes) {
  StepSeconds(0.5f, 0.02f);
  timeline->Pause();
  float x = cam->transform().position().x;
  StepSeconds(1.f, 0.02f);
  EXPECT_FLOAT_EQ(cam->transform().position().x, x);
  timeline->Resume();
  // Resumed first, so only the zero time scale can be holding the camera still.
  Time::SetTimeScale(0.f);
  StepSeconds(1.f, 0.02f);
  EXPECT_FLOAT_EQ(cam->transform().position().x, x);
  EXPECT_EQ(finished, 0);
}

}  // namespace
