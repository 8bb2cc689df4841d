// The OpenAL Soft backend, heard through its loopback device: what the
// engine's play state says sounds is what the mixer puts out.
#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// The device and the hum share one rate, so a second of clip is a second of mixed frames.
constexpr int kRate = 44100;

class OpenALLoopbackTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    std::string error;
    auto loopback = OpenALBackend::OpenLoopback(kRate, error);
    // Where no loopback device can be opened, the skip ends SetUp here and the test body does not
    // run. TearDown still does, so it must not touch openal_, which is null then.
    if (!loopback) GTEST_SKIP() << error;
    // Taken before the move below, which leaves the local pointer empty.
    openal_ = loopback.get();
    engine().AddService(std::make_unique<AudioService>(std::move(loopback)));
  }
  void TearDown() override {
    AudioListener::SetVolume(1);
    SceneFixture::TearDown();
  }
  // Root mean square of the next frames the mixer produces. A first block
  // is thrown away: OpenAL ramps gain changes over one mix.
  float Loudness() {
    std::vector<float> out;
    openal_->Render(out, 1024);
    openal_->Render(out, 2048);
    // Summed over the samples of both channels, in double so that thousands of small squares keep
    // their precision.
    double sum = 0;
    for (float v : out) sum += double(v) * v;
    return float(std::sqrt(sum / double(out.size())));
  }
  AudioSource& Speaker(AudioClipPtr clip, bool loop) {
    AudioSource* made = nullptr;
    LoadScene([&](Scene& s) {
      made = &s.CreateObject("Speaker").AddComponent<AudioSource>();
      made->clip = std::move(clip);
      made->loop = loop;
    });
    return *made;
  }
  // A 220 Hz sine has a period of about 200 frames, so the 2048 measured frames cover some ten
  // periods and the loudness hardly depends on where in the wave the block begins.
  static AudioClipPtr Hum(float seconds) {
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = 0.5f * std::sin(float(i) * 2.f * 3.14159265f * 220.f / kRate);
    return AudioClip::FromFloat("hum", std::move(s), 1, kRate);
  }

  OpenALBackend* openal_ = nullptr;
};

TEST_F(OpenALLoopbackTest, PlayingSourceIsHeardAndStoppedOrSilencedOneIsNot) {
  EXPECT_LT(Loudness(), 1e-4f) << "nothing plays yet";
  AudioSource& s = Speaker(Hum(2.0f), true);
  Step(1);
  EXPECT_GT(Loudness(), 0.05f);
  EXPECT_EQ(openal_->voiceCount(), 1u);

  // No Step follows the volume change, so it has to reach the device by itself before the next
  // mix.
  AudioListener::SetVolume(0);
  EXPECT_LT(Loudness(), 1e-3f) << "master volume 0 silences everything";
  AudioListener::SetVolume(1);
  EXPECT_GT(Loudness(), 0.05f);

  s.Stop();
  EXPECT_EQ(openal_->voiceCount(), 0u);
  EXPECT_LT(Loudness(), 1e-3f);
}

TEST_F(OpenALLoopbackTest, OneShotIsHeardThenFreed) {
  AudioSource& s = Speaker(nullptr, false);
  s.PlayOneShot(Hum(0.2f));
  // Heard before any frame is stepped: PlayOneShot starts the voice during the call.
  EXPECT_GT(Loudness(), 0.05f);
  // Loudness has drawn only 3072 frames so far, about 0.07 s of the 0.2 s hum. It is the stepped
  // game time, 0.25 s, that ends the one-shot.
  StepSeconds(0.25f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(openal_->voiceCount(), 0u);
  EXPECT_LT(Loudness(), 1e-3f);
}

}  // namespace

namespace {

// Which branch runs depends on the machine: with a usable output device the backend is OpenAL,
// otherwise the silent one with a single log line. Both results pass.
TEST(AudioServiceTest, OutputDeviceOrSilenceWithOneLogLine) {
  engine::Log::SetEcho(false);
  // Clears lines left by earlier tests, so the count below covers this one attempt.
  engine::Log::Clear();
  auto service = engine::AudioService::ForOutputDevice();
  ASSERT_TRUE(service);
  const std::string name = service->backend().name();
  if (name == "silent")
    EXPECT_EQ(engine::Log::Count("the game runs silent"), 1u);
  else
    EXPECT_EQ(name, "openal");
  // Either way the game may start voices on it.
  auto clip = engine::AudioClip::FromFloat("blip", std::vector<float>(64, 0.f), 1, 8000);
  engine::VoiceId v = service->backend().Start(clip, 0, {});
  service->backend().Stop(v);
  service->EndFrame();
  // The echo setting is shared by the whole process, so it is put back for the tests that follow.
  engine::Log::SetEcho(true);
}

}  // namespace
