/*
 * Runs a ParticleSystem in a fixture scene and counts its particles at chosen moments. Spawn
 * builds the effect while the scene loads; the tests then step time, stop emission or compare
 * counts. The preset test needs no scene and reads settings alone. Time scale and quality level
 * outlive a test, so TearDown sets both again.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Quality.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace engine;
using namespace engine::render;

class ParticleSystemTest : public testing_support::SceneFixture {
 protected:
  // Settings go in during the load callback because a burst is already out when Spawn returns: ten
  // particles are counted before any step.
  ParticleSystem& Spawn(ParticleSettings s, bool playOnAwake = true) {
    ParticleSystem* ps = nullptr;
    LoadScene([&](Scene& scene) {
      ps = &scene.CreateObject("Effect").AddComponent<ParticleSystem>();
      ps->settings = s;
      ps->playOnAwake = playOnAwake;
    });
    return *ps;
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Quality::SetLevel(2);
    SceneFixture::TearDown();
  }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeInGameTime) {
  ParticleSettings s;
  s.burst = 10, s.lifetimeMin = s.lifetimeMax = 0.5f, s.duration = 0.1f;
  auto& ps = Spawn(s);
  EXPECT_EQ(ps.particles().size(), 10u);
  EXPECT_TRUE(ps.isPlaying());
  Time::SetTimeScale(0);  // a paused game freezes its effects
  Step(60);
  EXPECT_EQ(ps.particles().size(), 10u);
  Time::SetTimeScale(1);
  // 0.3 s is past the 0.1 s duration but short of the 0.5 s lifetime; the second 0.3 s makes 0.6
  // and ends all ten.
  StepSeconds(0.3f);
  EXPECT_EQ(ps.particles().size(), 10u);
  EXPECT_FALSE(ps.isPlaying()) << "a one-shot stops emitting after its duration";
  EXPECT_TRUE(ps.isAlive());
  StepSeconds(0.3f);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, RateEmitsWhilePlayingAndStopEndsIt) {
  ParticleSettings s;
  s.rate = 30, s.loop = true, s.lifetimeMin = s.lifetimeMax = 10;
  auto& ps = Spawn(s, false);
  Step(30);
  EXPECT_TRUE(ps.particles().empty()) << "not playing until Play";
  ps.Play();
  StepSeconds(1.0f);
  EXPECT_NEAR(double(ps.particles().size()), 30.0, 2.0);
  ps.Stop();
  // With a 10 s lifetime nothing expires during the next second, so an equal count shows that
  // emission ended.
  size_t n = ps.particles().size();
  StepSeconds(1.0f);
  EXPECT_EQ(ps.particles().size(), n);
}

TEST_F(ParticleSystemTest, LowQualityEmitsFewerParticles) {
  ParticleSettings s;
  s.burst = 100;
  // Set before Spawn, since the burst is emitted during the load.
  Quality::SetLevel(0);
  auto& ps = Spawn(s);
  EXPECT_EQ(int(ps.particles().size()), int(std::ceil(100 * Quality::ForLevel(0).particleScale)));
}

TEST_F(ParticleSystemTest, PresetsAreAllShortLivedAndVisible) {
  for (auto p : {ParticlePreset::Smoke, ParticlePreset::Fire, ParticlePreset::Blood, ParticlePreset::Sparks,
                 ParticlePreset::Explosion, ParticlePreset::MuzzleFlash, ParticlePreset::CoinBurst}) {
    auto s = ParticleSystem::Preset(p);
    EXPECT_TRUE(s.burst > 0 || s.rate > 0) << int(p);
    EXPECT_GT(s.lifetimeMin, 0) << int(p);
    EXPECT_LE(s.lifetimeMax, 5) << int(p);
    EXPECT_GT(s.colorStart.a, 0) << int(p);
  }
}

}  // namespace
