/*
 * Checks the playback clock of a one-second Animation clip: it moves with stepped game time, then
 * rests at the end or wraps to the start, depending on the loop flag.
 */
#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class AnimationTest : public testing_support::SceneFixture {
 protected:
  // The settings go in while the scene is being built, ahead of the first Step, and the pointer is
  // read only after LoadScene has run the callback.
  Animation& Prop(bool loop, bool autoPlay) {
    Animation* made = nullptr;
    LoadScene([&](Scene& s) {
      made = &s.CreateObject("Door").AddComponent<Animation>();
      made->length = 1.0f;
      made->loop = loop;
      made->playAutomatically = autoPlay;
    });
    return *made;
  }
};

TEST_F(AnimationTest, OneShotClipPlaysOnceAndRestsAtItsEnd) {
  Animation& door = Prop(false, true);
  Step(1, 0.02f);
  EXPECT_TRUE(door.isPlaying());
  Step(40, 0.02f);
  EXPECT_NEAR(door.time(), 0.82f, 1e-4f) << "its first frame already counts";
  // 61 frames make 1.22 s, past the 1 s length, so the clock is held at the end.
  Step(20, 0.02f);
  EXPECT_FALSE(door.isPlaying());
  EXPECT_FLOAT_EQ(door.time(), 1.0f);
  door.Play();
  EXPECT_TRUE(door.isPlaying());
  EXPECT_FLOAT_EQ(door.time(), 0.f);
}

TEST_F(AnimationTest, LoopingClipWrapsAndStopRewinds) {
  Animation& sign = Prop(true, false);
  Step(10, 0.02f);
  EXPECT_FALSE(sign.isPlaying()) << "not started without playAutomatically";
  sign.Play();
  Step(60, 0.02f);  // 1.2 s of a 1 s loop
  EXPECT_TRUE(sign.isPlaying());
  EXPECT_NEAR(sign.time(), 0.2f, 1e-3f);
  Time::SetTimeScale(0);
  Step(30, 0.02f);
  EXPECT_NEAR(sign.time(), 0.2f, 1e-3f);
  Time::SetTimeScale(1);
  sign.Stop();
  EXPECT_FALSE(sign.isPlaying());
  EXPECT_FLOAT_EQ(sign.time(), 0.f);
}

}  // namespace
