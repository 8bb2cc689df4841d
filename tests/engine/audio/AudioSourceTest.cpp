/*
 * Runs AudioSource in a scene on top of the silent audio backend, so play state can be checked
 * without a sound device. Tests that need a speaker get one from Source, which loads a scene and
 * so wakes the component; they then step frames of fixed length. Results are read from two sides
 * that must agree: what the source reports about its playing, time and one-shots, and which voices
 * the backend holds with what gain, pitch and pause settings.
 */
#include <cmath>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Fifty frames make one second, so the frame counts below turn into times: 24 frames are 0.48 s.
constexpr float kDt = 0.02f;
constexpr int kRate = 8000;

// Rounds to the nearest frame, so float error in seconds cannot drop one: 0.3 s gives 2400 frames.
// Stereo doubles the number of samples but not the length.
AudioClipPtr Tone(const char* name, float seconds, int channels = 1) {
  size_t frames = size_t(std::lround(seconds * kRate));
  std::vector<float> s(frames * size_t(channels));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(float(i) * 0.3f);
  return AudioClip::FromFloat(name, std::move(s), channels, kRate);
}

class AudioSourceTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The engine takes over the service; the fixture keeps only a plain pointer to its backend for
    // looking at voices.
    silent_ = dynamic_cast<SilentAudioBackend*>(&engine().AddService(AudioService::Silent()).backend());
  }
  void TearDown() override {
    // The master volume is static and outlives scenes, so a test that changed it would otherwise
    // pass its value on to the next.
    AudioListener::SetVolume(1);
    SceneFixture::TearDown();
  }
  // The fields are set inside the build callback, before the scene wakes, so playOnAwake already
  // finds its clip and loop flag. The returned reference holds until the next scene load.
  AudioSource& Source(AudioClipPtr clip, bool loop = false, bool playOnAwake = true) {
    AudioSource* made = nullptr;
    LoadScene([&](Scene& s) {
      made = &s.CreateObject("Speaker").AddComponent<AudioSource>();
      made->clip = std::move(clip);
      made->loop = loop;
      made->playOnAwake = playOnAwake;
    });
    return *made;
  }
  void Frames(int n) { Step(n, kDt); }
  size_t voices() const { return silent_->voices().size(); }

  SilentAudioBackend* silent_ = nullptr;
};

TEST_F(AudioSourceTest, ClipLengthComesFromFramesAndRate) {
  EXPECT_FLOAT_EQ(Tone("mono", 0.5f)->length(), 0.5f);
  auto stereo = Tone("stereo", 0.25f, 2);
  // samples() counts frames, not single values: 2000 here, although the stereo buffer holds 4000
  // floats.
  EXPECT_EQ(stereo->samples(), size_t(kRate / 4));
  EXPECT_FLOAT_EQ(stereo->length(), 0.25f);
  auto pcm = AudioClip::FromPcm16("pcm", std::vector<int16_t>(22050, 1000), 1, 44100);
  EXPECT_FLOAT_EQ(pcm->length(), 0.5f);
  EXPECT_NEAR(pcm->data()[0], 1000.f / 32768.f, 1e-7f);
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLengthInGameTime) {
  AudioSource& s = Source(Tone("door", 0.5f));
  EXPECT_TRUE(s.isPlaying()) << "playOnAwake starts it when the scene wakes";
  EXPECT_EQ(voices(), 1u);
  Frames(24);  // 0.48 s
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.48f, 1e-4f);

  // At normal speed the 200 frames would be 4 s, far past the end of the clip; at time scale 0
  // they add nothing to its play time.
  Time::SetTimeScale(0);
  Frames(200);
  EXPECT_TRUE(s.isPlaying()) << "a frozen game holds its sounds";
  EXPECT_NEAR(s.time(), 0.48f, 1e-4f);
  EXPECT_FLOAT_EQ(silent_->voices().begin()->second.settings.pitch, 0.f) << "the device is held too";
  Time::SetTimeScale(1);

  // Two frames reach 0.52 s. One would land right on 0.5 s, where float rounding could decide the
  // result.
  Frames(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.f);
  EXPECT_EQ(voices(), 0u) << "the finished voice is released";
}

TEST_F(AudioSourceTest, PitchScalesHowFastAClipRunsOut) {
  AudioSource& s = Source(Tone("horn", 0.5f));
  s.pitch = 2;
  // 12 frames advance the clip by 12 * 0.02 * 2 = 0.48 s, and the 13th takes it to 0.52 s, past
  // its 0.5 s. The pitch was set after the clip had started, so a change counts for a sound
  // already under way.
  Frames(12);  // 0.24 s at double speed
  EXPECT_TRUE(s.isPlaying());
  Frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopedClipPlaysUntilStopped) {
  AudioSource& s = Source(Tone("music", 0.3f), /*loop=*/true);
  Frames(250);  // 5 s over a 0.3 s loop
  EXPECT_TRUE(s.isPlaying());
  EXPECT_LT(s.time(), 0.3f);
  // 16 whole loops take 4.8 s, which leaves about 0.2 s into the 17th. The tolerance leaves room
  // for error added up over 250 steps.
  EXPECT_NEAR(s.time(), std::fmod(5.0f, 0.3f), 1e-3f);
  EXPECT_TRUE(silent_->voices().begin()->second.settings.loop);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  // Stop frees the voice during the call; no frame has to pass first.
  EXPECT_EQ(voices(), 0u);
  Frames(10);
  EXPECT_FALSE(s.isPlaying()) << "stopped stays stopped";
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
  AudioSource& s = Source(Tone("engine", 1.0f));
  Frames(20);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
  s.Play();
  EXPECT_FLOAT_EQ(s.time(), 0.f);
  EXPECT_EQ(voices(), 1u) << "the old voice is replaced, not doubled";
  // 0.9 s after the restart. Had Play gone on from 0.4 s, the 1 s clip would have ended by now.
  Frames(45);
  EXPECT_TRUE(s.isPlaying()) << "the full length plays again after a restart";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheSourceAndEndAfterTheirLength) {
  AudioSource& s = Source(Tone("music", 1.0f), /*loop=*/true);
  s.volume = 0.8f;
  auto click = Tone("click", 0.1f), hit = Tone("hit", 0.3f);
  s.PlayOneShot(click);
  s.PlayOneShot(hit, 0.5f);
  EXPECT_EQ(s.oneShotCount(), 2u);
  // The looped clip holds one voice and each one-shot adds its own.
  EXPECT_EQ(voices(), 3u);
  bool sawScaledGain = false;
  // Voices are keyed by id, which the test does not know, so the hit is found by its clip. Its
  // gain must be 0.8 * 0.5 = 0.4.
  for (auto& [id, v] : silent_->voices())
    if (v.clip == hit) sawScaledGain = std::fabs(v.settings.gain - 0.4f) < 1e-6f;
  EXPECT_TRUE(sawScaledGain) << "a one-shot plays at the source volume times its scale";

  Frames(6);  // 0.12 s
  EXPECT_EQ(s.oneShotCount(), 1u);
  Frames(10);  // 0.32 s
  EXPECT_EQ(s.oneShotCount(), 0u);
  EXPECT_EQ(s.clip->name(), "music") << "one-shots leave the source's clip alone";
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(voices(), 1u);
}

TEST_F(AudioSourceTest, OneShotAloneMakesTheSourcePlay) {
  // The sound manager plays a hit only "if the source is not playing".
  AudioSource& s = Source(nullptr);
  // playOnAwake is on, but without a clip there is nothing to start.
  EXPECT_FALSE(s.isPlaying());
  s.PlayOneShot(Tone("hit", 0.2f));
  EXPECT_TRUE(s.isPlaying());
  Frames(10);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndUnPauseGoesOn) {
  AudioSource& s = Source(Tone("radio", 1.0f));
  s.PlayOneShot(Tone("beep", 0.1f));
  Frames(2);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  // These 2 s are longer than both sounds, so they survive only if the pause holds the clip and
  // the one-shot alike.
  Frames(100);
  EXPECT_NEAR(s.time(), 0.04f, 1e-4f);
  EXPECT_EQ(s.oneShotCount(), 1u);
  for (auto& [id, v] : silent_->voices()) EXPECT_TRUE(v.settings.paused);
  s.UnPause();
  // 0.04 s before the pause and 0.1 s after it make 0.14 s: past the end of the beep, well inside
  // the radio clip.
  Frames(5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.oneShotCount(), 0u);
  EXPECT_NEAR(s.time(), 0.14f, 1e-4f);
}

TEST_F(AudioSourceTest, DisablingASourceSilencesItAndADisabledSourceWillNotPlay) {
  AudioSource& s = Source(Tone("crowd", 1.0f), true);
  s.PlayOneShot(Tone("shout", 0.5f));
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Both the loop and the one-shot lose their voices, without a frame in between.
  EXPECT_EQ(voices(), 0u);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(Log::Contains("cannot play while its source is disabled"));
  s.SetEnabled(true);
  EXPECT_TRUE(s.isPlaying()) << "playOnAwake plays again on enable";
}

TEST_F(AudioSourceTest, LoadingAnotherSceneStopsItsSounds) {
  Source(Tone("music", 1.0f), true);
  EXPECT_EQ(voices(), 1u);
  // Nobody calls Stop here: the sounds have to go with the source when its scene is replaced.
  LoadScene([](Scene&) {});
  EXPECT_EQ(voices(), 0u);
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedToZeroToOneAndReachesTheDevice) {
  struct Row {
    float set, expect;
  };
  // NaN has a row of its own because it compares false with both bounds, so a plain clamp would
  // let it through. It must end up as silence.
  const Row rows[] = {{0.5f, 0.5f}, {0.f, 0.f},  {1.f, 1.f},
                      {-0.3f, 0.f}, {2.5f, 1.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
  for (const Row& r : rows) {
    AudioListener::SetVolume(r.set);
    EXPECT_FLOAT_EQ(AudioListener::volume(), r.expect) << "set " << r.set;
    EXPECT_FLOAT_EQ(silent_->masterVolume(), r.expect) << "set " << r.set;
  }
  AudioListener::SetVolume(0.25f);
  LoadScene([](Scene&) {});
  Frames(1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f) << "the master volume outlives scene loads";
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoice) {
  AudioSource& s = Source(Tone("music", 1.0f), true);
  s.volume = 0.3f;
  // volume and mute are plain fields, so a frame is stepped to carry the new value to the voice.
  Frames(1);
  EXPECT_FLOAT_EQ(silent_->voices().begin()->second.settings.gain, 0.3f);
  s.mute = true;
  Frames(1);
  // Muting turns the gain to 0 and keeps the voice, so the play position is not lost.
  EXPECT_FLOAT_EQ(silent_->voices().begin()->second.settings.gain, 0.f);
  EXPECT_TRUE(s.isPlaying()) << "a muted source still plays";
}

}  // namespace
