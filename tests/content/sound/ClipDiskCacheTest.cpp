// The clip cache on disk gives back exactly what was rendered, and only for
// the same recipe: another synthesizer version, a damaged file or a missing
// folder mean rendering again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/sound/ClipDiskCache.h"
#include "content/sound/SoundLibrary.h"

namespace content {
namespace {

class ClipDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = ClipCacheDirectory();
    dir_ = std::filesystem::temp_directory_path() /
           ("citybound-clipcache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(dir_);
    SetClipCacheDirectory(dir_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    SetClipCacheDirectory(old_);
  }
  std::string old_;
  std::filesystem::path dir_;
};

TEST_F(ClipDiskCacheTest, StoredClipsComeBackSampleForSampleAndOnlyForTheirRecipe) {
  SoundClip none;
  EXPECT_FALSE(LoadCachedClip("S_btnclick", none));  // nothing stored yet
  for (const char* name : {"S_btnclick", "S_ClubeDance"}) {
    SCOPED_TRACE(name);
    const SoundClip made = MakeClip(name);
    StoreCachedClip(made);
    SoundClip back;
    ASSERT_TRUE(LoadCachedClip(name, back));
    EXPECT_EQ(back.channels, made.channels);
    EXPECT_EQ(back.sampleRate, made.sampleRate);
    EXPECT_EQ(back.loop, made.loop);
    EXPECT_EQ(back.samples, made.samples);
  }
  // Each recipe has its own key; the key names the file.
  EXPECT_NE(ClipRecipeKey("S_btnclick"), ClipRecipeKey("S_btnclickMode"));
  EXPECT_NE(ClipRecipeKey("S_ClubeDance"), ClipRecipeKey("S_Gameplay"));
  int files = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir_)) files += f.path().extension() == ".clip";
  EXPECT_EQ(files, 2);
}

TEST_F(ClipDiskCacheTest, StoringAClipDropsItsFilesOfOtherVersionsOnly) {
  const auto write = [&](const std::string& file) { std::ofstream(dir_ / file) << "old"; };
  std::filesystem::create_directories(dir_);
  write("Coin-00000000000000aa.clip");           // this clip, an older key
  write("CoinBag-00000000000000bb.clip");        // another clip
  write("Coin-notes.txt");                       // not a clip file
  StoreCachedClip(MakeClip("Coin"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Coin-00000000000000aa.clip"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "CoinBag-00000000000000bb.clip"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Coin-notes.txt"));
  SoundClip back;
  EXPECT_TRUE(LoadCachedClip("Coin", back));
}

TEST_F(ClipDiskCacheTest, DamagedFilesAndUnwritableFoldersMeanRenderingAgain) {
  const SoundClip made = MakeClip("Coin");
  StoreCachedClip(made);
  std::filesystem::path file;
  for (const auto& f : std::filesystem::directory_iterator(dir_)) file = f.path();
  ASSERT_FALSE(file.empty());
  // Cut short.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 8);
  SoundClip back;
  EXPECT_FALSE(LoadCachedClip("Coin", back));
  // Longer than its header says.
  StoreCachedClip(made);
  { std::ofstream(file, std::ios::binary | std::ios::app) << "extra"; }
  EXPECT_FALSE(LoadCachedClip("Coin", back));
  // A folder that cannot be made: storing is skipped, loading finds nothing.
  { std::ofstream(dir_ / "blocker") << "x"; }
  SetClipCacheDirectory((dir_ / "blocker" / "inside").string());
  StoreCachedClip(made);
  EXPECT_FALSE(LoadCachedClip("Coin", back));
}

}  // namespace
}  // namespace content
