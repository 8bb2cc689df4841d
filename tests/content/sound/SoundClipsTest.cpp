// The synthesized clips: the manager's full set exists, every clip is the
// length it claims, loud enough to hear, never clipping, loops without a
// jump at the seam, one-shots without a click at either end, and the
// spectrum sounds like what the clip is named after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "content/sound/MusicRecipes.h"
#include "content/sound/SoundLibrary.h"
#include "content/sound/WavWriter.h"

namespace content {
namespace {

const SoundClip& Rendered(const std::string& name) {
  static std::map<std::string, SoundClip> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, MakeClip(name)).first;
  return it->second;
}

std::vector<float> Channel(const SoundClip& c, int ch) {
  std::vector<float> out(c.Frames());
  for (size_t i = 0; i < out.size(); ++i) out[i] = c.samples[i * c.channels + ch];
  return out;
}

double Rms(const std::vector<float>& x) {
  double sum = 0;
  for (float s : x) sum += double(s) * s;
  return x.empty() ? 0 : std::sqrt(sum / x.size());
}

// Power at one frequency (Goertzel), normalised by length.
double PowerAt(const std::vector<float>& x, double hz) {
  const double w = 2 * std::cos(6.283185307179586 * hz / kSampleRate);
  double s1 = 0, s2 = 0;
  for (float v : x) {
    const double s0 = v + w * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return (s1 * s1 + s2 * s2 - w * s1 * s2) / (double(x.size()) * x.size());
}

// Share of the signal's power below `hz`, by a simple two-pole low-pass.
double LowShare(const std::vector<float>& x, double hz) {
  const double a = 1 - std::exp(-6.283185307179586 * hz / kSampleRate);
  double y1 = 0, y2 = 0, low = 0, all = 0;
  for (float v : x) {
    y1 += a * (v - y1);
    y2 += a * (y1 - y2);
    low += y2 * y2;
    all += double(v) * v;
  }
  return all > 0 ? low / all : 0;
}

TEST(SoundCatalogue, HoldsEveryClipTheSoundManagerPlays) {
  for (const char* name : {"S_mainMenu", "S_Gameplay", "RaceModeSoundBg", "S_OnBike", "S_peopleCryOnShoot",
                           "S_playerHitSound", "S_btnclick", "S_btnclickMode", "S_breathSound", "s_HandsUpSound",
                           "s_WomenHitedSound", "S_GameOver", "S_ClubeDance", "CrowdMurmur", "Coin", "Gunshot",
                           "Explosion", "CarEngine", "Footstep", "FootstepWater"})
    EXPECT_NE(FindClip(name), nullptr) << name;
  ASSERT_GE(RadioTrackNames().size(), 2u);
  for (const auto& r : RadioTrackNames()) {
    ASSERT_NE(FindClip(r), nullptr) << r;
    EXPECT_TRUE(FindClip(r)->loop);
  }
  EXPECT_TRUE(FindClip("S_breathSound")->loop);
  EXPECT_TRUE(FindClip("CrowdMurmur")->loop);
  EXPECT_TRUE(FindClip("CarEngine")->loop);
  EXPECT_TRUE(MakeClip("NoSuchClip").samples.empty());
}

TEST(SoundCatalogue, MusicLoopsAreWholeBarsOfEightToSixteenSecondsAtDistinctTempos) {
  std::vector<double> tempos;
  for (const auto& m : MusicRecipes()) {
    EXPECT_GE(LoopSeconds(m), 8.0) << m.name;
    EXPECT_LE(LoopSeconds(m), 16.0) << m.name;
    tempos.push_back(m.bpm);
  }
  std::sort(tempos.begin(), tempos.end());
  EXPECT_EQ(std::adjacent_find(tempos.begin(), tempos.end()), tempos.end());
}

TEST(SoundClips, SameNameRendersTheSameSamples) {
  for (const char* name : {"S_Gameplay", "CrowdMurmur", "Gunshot"}) {
    const SoundClip again = MakeClip(name);
    EXPECT_EQ(again.samples, Rendered(name).samples) << name;
  }
}

class EveryClip : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClip, HasItsLengthAndAPleasantLevel) {
  const ClipInfo& info = *FindClip(GetParam());
  const SoundClip& c = Rendered(info.name);
  EXPECT_EQ(c.name, info.name);
  EXPECT_EQ(c.channels, info.channels);
  EXPECT_EQ(c.loop, info.loop);
  EXPECT_EQ(c.sampleRate, kSampleRate);
  EXPECT_EQ(c.Frames(), static_cast<size_t>(std::llround(info.seconds * kSampleRate)));
  ASSERT_EQ(c.samples.size() % c.channels, 0u);
  float peak = 0;
  for (float s : c.samples) {
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::fabs(s));
  }
  EXPECT_NEAR(peak, 0.708f, 0.01f);  // -3 dBFS, clear of clipping
  for (int ch = 0; ch < c.channels; ++ch) EXPECT_GT(Rms(Channel(c, ch)), 0.03) << "channel " << ch;
}

TEST_P(EveryClip, JoinsWithoutAClick) {
  const SoundClip& c = Rendered(GetParam());
  for (int ch = 0; ch < c.channels; ++ch) {
    const std::vector<float> x = Channel(c, ch);
    if (c.loop) {
      // The seam is no bigger a step than the clip takes just before and
      // just after it.
      const size_t n = x.size(), w = 32;
      float local = 0;
      for (size_t i = 1; i < w; ++i)
        local = std::max({local, std::fabs(x[i] - x[i - 1]), std::fabs(x[n - i] - x[n - i - 1])});
      EXPECT_LE(std::fabs(x.front() - x.back()), std::max(1.5f * local, 1e-3f)) << "channel " << ch;
    } else {
      EXPECT_LT(std::fabs(x.front()), 0.01f);
      EXPECT_LT(std::fabs(x.back()), 0.01f);
    }
  }
}

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const auto& c : SoundCatalogue()) names.push_back(c.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryClip, ::testing::ValuesIn(AllNames()),
                         [](const auto& info) { return info.param; });

TEST(SoundSpectra, ClipsSoundLikeTheirNames) {
  // Music: a bass line under it and hats on top.
  for (const auto& m : MusicRecipes()) {
    const auto left = Channel(Rendered(m.name), 0);
    EXPECT_GT(LowShare(left, 200), 0.15) << m.name;
    EXPECT_LT(LowShare(left, 4000), 0.999) << m.name;
    EXPECT_GT(LowShare(left, 3000), 0.9) << m.name;  // mostly warm, not hissy
  }
  // Booms are low, clicks and coins are high.
  EXPECT_GT(LowShare(Rendered("Explosion").samples, 300), 0.5);
  EXPECT_LT(LowShare(Rendered("Coin").samples, 500), 0.1);
  EXPECT_LT(LowShare(Rendered("S_btnclick").samples, 500), 0.1);
  EXPECT_LT(LowShare(Rendered("Gunshot").samples, 300), LowShare(Rendered("Explosion").samples, 300));
  // The engine hums at its firing rate.
  const auto& engine = Rendered("CarEngine").samples;
  EXPECT_GT(PowerAt(engine, 42), 20 * PowerAt(engine, 61));
  // Water steps splash brighter than dry ones.
  EXPECT_LT(LowShare(Rendered("FootstepWater").samples, 300), LowShare(Rendered("Footstep").samples, 300));
}

TEST(WavWriter, WritesAPlayablePcmHeader) {
  const SoundClip& c = Rendered("S_btnclick");
  const std::string path = ::testing::TempDir() + "click.wav";
  ASSERT_TRUE(WriteWav(path, c.samples, c.sampleRate, c.channels));
  std::ifstream f(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), {});
  ASSERT_EQ(bytes.size(), 44 + c.samples.size() * 2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[22], 1);  // channels
  EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, kSampleRate);
  EXPECT_EQ(bytes[34], 16);  // bits
}

}  // namespace
}  // namespace content
