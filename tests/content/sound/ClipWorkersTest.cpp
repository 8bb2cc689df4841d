// Clips made on workers hold the very samples the main thread would make,
// whether rendered (cold) or read back from the disk cache (warm), and a
// clip handed out before it is made waits for them on its first read.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/sound/ClipDiskCache.h"
#include "content/sound/ClipWorkers.h"
#include "content/sound/SharedClips.h"
#include "content/sound/SoundLibrary.h"

namespace content {
namespace {

TEST(ClipWorkers, ColdAndWarmClipsEqualTheMainThreadsSampleForSample) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("citybound-clipworkers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  for (const char* name : {"S_OnBike", "Explosion", "S_btnclick", "NoSuchClip"}) {
    SCOPED_TRACE(name);
    const SoundClip here = MakeClip(name);
    // Queued together, so workers make them side by side.
    ClipOnWorker cold = MakeClipOnWorker(name, dir.string());
    ClipOnWorker uncached = MakeClipOnWorker(name, "");
    uncached.hasten();  // made here unless a worker took it already
    const engine::AudioClip::Body first = cold.body.get();
    const engine::AudioClip::Body plain = uncached.body.get();
    const engine::AudioClip::Body warm = MakeClipOnWorker(name, dir.string()).body.get();
    for (const engine::AudioClip::Body* b : {&first, &plain, &warm}) {
      EXPECT_EQ(b->channels, here.channels);
      EXPECT_EQ(b->sampleRate, here.sampleRate);
      EXPECT_EQ(b->interleaved, here.samples);
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(ClipWorkers, ASharedClipIsHandedOutAtOnceAndReadsAsMadeOnTheSpot) {
  const std::string old = ClipCacheDirectory();
  SetClipCacheDirectory("");
  ClearSharedClips();
  const engine::AudioClipPtr clip = SharedClip("S_Gameplay");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "S_Gameplay");
  EXPECT_EQ(SharedClip("S_Gameplay"), clip);  // one copy per run
  const SoundClip here = MakeClip("S_Gameplay");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), here.sampleRate);
  EXPECT_EQ(clip->data(), here.samples);
  EXPECT_FLOAT_EQ(clip->length(), float(here.Seconds()));
  ClearSharedClips();
  SetClipCacheDirectory(old);
}

}  // namespace
}  // namespace content
