// Footsteps: the shared water and swimming flags pick the set, the walking
// speed paces them.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GlobalConstant.h"
#include "kits/character/Footsteps.h"
#include "tests/kits/character/CharacterFixture.h"

using namespace engine;
using character_test::CharacterFixture;
using kits::FootstepSurface;

namespace {

AudioClipPtr Tone(const char* name) {
  // 2205 samples at 44100 Hz make a mono clip of 0.05 s, two and a half physics steps of 0.02 s.
  return AudioClip::FromFloat(name, std::vector<float>(2205, 0.1f), 1, 44100);
}

class FootstepTest : public CharacterFixture {
 protected:
  // Each call loads a new scene and points motor and driver at a new walker, so set multipliers
  // and pushes after it, not before.
  void BuildWalker() {
    kits::CharacterRecipe r;
    r.footsteps.normal = {normalA, normalB};
    r.footsteps.water = {water};
    Build(r);
  }
  AudioClipPtr normalA = Tone("step-a"), normalB = Tone("step-b"), water = Tone("splash");
};

TEST_F(FootstepTest, TheSharedFlagsPickTheSet) {
  struct Case {
    bool swimming, wading;
    FootstepSurface surface;
  };
  const Case cases[] = {
      {false, false, FootstepSurface::Normal},
      {false, true, FootstepSurface::Water},
      {true, false, FootstepSurface::None},
      {true, true, FootstepSurface::None},  // a swimmer's feet touch nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "swimming " << c.swimming << " wading " << c.wading);
    EXPECT_EQ(kits::FootstepSurfaceFor(c.swimming, c.wading), c.surface);

    BuildWalker();
    // Both flags are shared globals, so each case writes both rather than rely on what the case
    // before it left.
    GlobalConstant::isSwmming = c.swimming;
    GlobalConstant::isWalkOnWater = c.wading;
    auto* audio = motor->GetComponent<AudioSource>();
    driver->v = 1;
    int oneShotsSeen = 0;
    for (int i = 0; i < 100; ++i) {
      StepFixed();
      // Looked at after every step and the highest kept: a clip this short can be over long before
      // the 2 s walk ends.
      oneShotsSeen = std::max(oneShotsSeen, int(audio->oneShotCount()));
    }
    EXPECT_EQ(motor->lastFootstepSurface(), c.surface);
    if (c.surface == FootstepSurface::None) {
      EXPECT_EQ(motor->footstepCount(), 0);
      EXPECT_EQ(oneShotsSeen, 0) << "a swimmer makes no footsteps";
      continue;
    }
    // 6 m in 2 s at 1.4 m a stride, the first half a stride in.
    EXPECT_GE(motor->footstepCount(), 3);
    // Steps fall due at 0.7, 2.1, 3.5 and 4.9 m, which makes four; the bounds leave one either
    // way.
    EXPECT_LE(motor->footstepCount(), 5);
    EXPECT_GT(oneShotsSeen, 0) << "played on the character's own source";
    const AudioClip* last = motor->lastFootstepClip();
    if (c.surface == FootstepSurface::Water) {
      EXPECT_EQ(last, water.get());
    } else {
      EXPECT_TRUE(last == normalA.get() || last == normalB.get());
    }
  }
}

TEST_F(FootstepTest, LeavingTheWaterRestoresNormalSteps) {
  BuildWalker();
  driver->v = 1;
  GlobalConstant::isWalkOnWater = true;
  StepFixed(60);
  EXPECT_EQ(motor->lastFootstepClip(), water.get());
  GlobalConstant::isWalkOnWater = false;
  // The last clip changes only when another step falls, so the walk must go on: 1.2 s at 3 m/s is
  // about 3.6 m, room for two strides.
  StepFixed(60);
  EXPECT_NE(motor->lastFootstepClip(), water.get());
  EXPECT_EQ(motor->lastFootstepSurface(), FootstepSurface::Normal);
}

TEST_F(FootstepTest, StepsComeFasterAtASprintAndNotAtAll) {
  int counts[3];
  const float multipliers[3] = {0.f, 1.f, 2.f};
  for (int i = 0; i < 3; ++i) {
    BuildWalker();
    // At 0 the driver still pushes, so that case shows that speed, not the push, paces the steps.
    motor->m_MoveSpeedMultiplier = multipliers[i];
    driver->v = 1;
    StepFixed(150);
    counts[i] = motor->footstepCount();
  }
  EXPECT_EQ(counts[0], 0) << "standing still makes no steps";
  EXPECT_GT(counts[1], 3);
  // Whole steps make the ratio coarse: 9 m gives about 6 and 18 m about 13, or 2.17.
  EXPECT_NEAR(float(counts[2]) / float(counts[1]), 2.f, 0.35f);
}

TEST_F(FootstepTest, NoStepsInTheAir) {
  BuildWalker();
  // Jump on the spot and hold a push: the flight itself is silent.
  driver->jump = true;
  StepFixed(2);
  // Without this check a failed jump would skip the loop below and the test would pass having
  // flown nowhere.
  ASSERT_FALSE(motor->isGrounded());
  driver->v = 1;
  // Counted once airborne, so no step from the ground gets in.
  const int before = motor->footstepCount();
  while (!motor->isGrounded() && Time::fixedTime() < 10.f) StepFixed();
  EXPECT_EQ(motor->footstepCount(), before);
}

}  // namespace
