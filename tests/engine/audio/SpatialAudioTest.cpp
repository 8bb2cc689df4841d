// Sounds of the world are heard from where they happen, from the main
// camera: quieter with distance, silent past their reach, on the side they
// are on; flat sources (music, clicks) sound the same wherever they stand.
// Through the silent backend's gains and OpenAL's loopback mix.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

AudioClipPtr Hum() {
  std::vector<float> s(static_cast<size_t>(kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(float(i) * 2.f * 3.14159265f * 220.f / kRate);
  return AudioClip::FromFloat("hum", std::move(s), 1, kRate);
}

// A camera looking down +z from camera, and one looping hum per entry.
struct Stage {
  vec3 camera{0.f};
  std::vector<std::pair<vec3, bool>> speakers;  // position, spatial
};

class SpatialAudioTest : public testing_support::SceneFixture {
 protected:
  void TearDown() override {
    AudioListener::SetPose({});
    SceneFixture::TearDown();
  }
  std::vector<AudioSource*> Build(const Stage& stage) {
    std::vector<AudioSource*> made;
    LoadScene([&](Scene& s) {
      auto& cam = s.CreateObject("Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<render::Camera>();
      cam.transform().SetPosition(stage.camera);
      for (auto [pos, spatial] : stage.speakers) {
        auto& o = s.CreateObject("Speaker");
        o.transform().SetPosition(pos);
        auto& src = o.AddComponent<AudioSource>();
        src.clip = Hum();
        src.loop = true;
        src.spatial = spatial;
        made.push_back(&src);
      }
    });
    Step(2);
    return made;
  }
};

TEST_F(SpatialAudioTest, FallOffIsFullNearQuietAStreetAwayAndNothingPastReach) {
  struct Row {
    float distance, low, high;
  };
  // Defaults: 4 m full, 100 m silent; a street of the city is about 76 m.
  const Row rows[] = {
      {0.f, 1.f, 1.f},    {4.f, 1.f, 1.f},   {8.f, 0.45f, 0.55f}, {20.f, 0.15f, 0.25f},
      {76.f, 0.f, 0.05f}, {100.f, 0.f, 0.f}, {400.f, 0.f, 0.f},
  };
  float previous = 2.f;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.distance);
    const float g = AudioSource::DistanceGain(r.distance, 4.f, 100.f);
    EXPECT_GE(g, r.low);
    EXPECT_LE(g, r.high);
    EXPECT_LE(g, previous) << "never louder further away";
    previous = g;
  }
  EXPECT_EQ(AudioSource::DistanceGain(std::nanf(""), 4.f, 100.f), 1.f);
}

TEST_F(SpatialAudioTest, TheSilentBackendHearsFromTheMainCamera) {
  auto owned = AudioService::Silent();
  auto* silent = static_cast<SilentAudioBackend*>(&owned->backend());
  engine().AddService(std::move(owned));
  // The camera stands far from the origin: distances are from it, not from 0.
  const vec3 cam(500.f, 2.f, -300.f);
  auto s = Build({cam,
                  {{cam + vec3(0, 0, 3), true},
                   {cam + vec3(0, 0, 40), true},
                   {cam + vec3(0, 0, 300), true},
                   {vec3(0.f), false},
                   {cam + vec3(0, 0, 300), false}}});
  EXPECT_EQ(silent->listener().position, cam);
  // Each speaker has a clip of its own, so its voice is found by it.
  auto gain = [&](AudioSource* src) {
    for (auto& [id, v] : silent->voices())
      if (v.clip == src->clip) return v.settings.gain;
    return -1.f;
  };
  EXPECT_FLOAT_EQ(gain(s[0]), 1.f);
  EXPECT_GT(gain(s[1]), 0.f);
  EXPECT_LT(gain(s[1]), 0.2f);
  EXPECT_FLOAT_EQ(gain(s[2]), 0.f);
  EXPECT_FLOAT_EQ(gain(s[3]), 1.f) << "flat, wherever it stands";
  EXPECT_FLOAT_EQ(gain(s[4]), 1.f);
  // The camera walks up to the far one: it is heard in full.
  engine().scene().Find("Camera")->transform().SetPosition(cam + vec3(0, 0, 299));
  Step(2);
  EXPECT_FLOAT_EQ(gain(s[2]), 1.f);
}

class SpatialLoopbackTest : public SpatialAudioTest {
 protected:
  void SetUp() override {
    SpatialAudioTest::SetUp();
    std::string error;
    auto loopback = OpenALBackend::OpenLoopback(kRate, error);
    if (!loopback) GTEST_SKIP() << error;
    openal_ = loopback.get();
    engine().AddService(std::make_unique<AudioService>(std::move(loopback)));
  }
  // Root mean square of each channel of the next mix (a first block is
  // thrown away: OpenAL ramps gain changes over one mix).
  std::pair<float, float> Channels() {
    std::vector<float> out;
    openal_->Render(out, 1024);
    openal_->Render(out, 4096);
    double l = 0, r = 0;
    for (size_t i = 0; i + 1 < out.size(); i += 2)
      l += double(out[i]) * out[i], r += double(out[i + 1]) * out[i + 1];
    const double n = double(out.size() / 2);
    return {float(std::sqrt(l / n)), float(std::sqrt(r / n))};
  }
  float Loudness() {
    auto [l, r] = Channels();
    return l + r;
  }
  OpenALBackend* openal_ = nullptr;
};

TEST_F(SpatialLoopbackTest, AFarSourceIsQuieterThanANearOne) {
  Build({vec3(0.f), {{vec3(0, 0, 5), true}}});
  const float near = Loudness();
  Build({vec3(0.f), {{vec3(0, 0, 60), true}}});
  const float far = Loudness();
  EXPECT_GT(near, 0.05f);
  EXPECT_LT(far, near * 0.25f);
  Build({vec3(0.f), {{vec3(0, 0, 150), true}}});
  EXPECT_LT(Loudness(), 1e-4f) << "out of reach";
}

TEST_F(SpatialLoopbackTest, ASourceOnTheRightIsHeardOnTheRight) {
  // The camera faces +z, so +x is the right of the screen.
  Build({vec3(0.f), {{vec3(6, 0, 0), true}}});
  auto [l, r] = Channels();
  EXPECT_GT(r, l * 1.5f);
  Build({vec3(0.f), {{vec3(-6, 0, 0), true}}});
  std::tie(l, r) = Channels();
  EXPECT_GT(l, r * 1.5f);
}

TEST_F(SpatialLoopbackTest, AFlatSourceIgnoresWhereItStands) {
  Build({vec3(0.f), {{vec3(0.f), false}}});
  auto [l0, r0] = Channels();
  Build({vec3(0.f), {{vec3(90, 0, 500), false}}});
  auto [l1, r1] = Channels();
  EXPECT_GT(l0, 0.05f);
  EXPECT_NEAR(l1, l0, l0 * 0.02f);
  EXPECT_NEAR(r1, r0, r0 * 0.02f);
  EXPECT_NEAR(l1, r1, r1 * 0.02f) << "centred";
}

}  // namespace
