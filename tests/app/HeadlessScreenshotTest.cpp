// The program end to end: a headless run with --screenshot draws its last
// frame offscreen at the --window size and writes it as a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Application.h"
#include "engine/render/OffscreenContext.h"

namespace {

struct PngSize {
  int width = 0, height = 0;
};

// Reads the size straight from the header. A PNG opens with an 8-byte signature, whose bytes 1 to
// 3 spell PNG, then the IHDR chunk's length and type, 4 bytes each. Width therefore starts at byte
// 16 and height at 20, high byte first. A missing, short or foreign file gives 0 by 0.
PngSize ReadPngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), 24);
  if (!in || std::string(reinterpret_cast<char*>(h) + 1, 3) != "PNG") return {};
  return {(h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19], (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23]};
}

TEST(HeadlessScreenshotTest, LastFrameIsSavedAtTheWindowSize) {
  {
    std::string why;
    // A tiny context is tried first, so a machine without offscreen GL skips the test instead of
    // failing it.
    if (!engine::render::OffscreenContext::Create({8, 8}, &why)) GTEST_SKIP() << "no offscreen GL here: " << why;
  }
  auto dir = std::filesystem::temp_directory_path() / ("citybound-app-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Covers both ways of ending a run, by frame count and by time; the one that is zero stays
  // unset.
  for (auto [frames, seconds] : {std::pair<int, float>{3, 0}, std::pair<int, float>{0, 0.5f}}) {
    app::Options o;
    o.headless = true;
    o.scene = "RenderTest";
    if (frames) o.frames = frames;
    if (seconds > 0) o.seconds = seconds;
    o.windowWidth = 200, o.windowHeight = 120;
    // Only the outer folder was made above, so the run has to create "nested" itself.
    o.screenshot = (dir / "nested" / "shot.png").string();
    o.profile = (dir / "profile.db").string();
    o.logLevel = "warning";
    // Without this the second pass could succeed on the first pass's picture.
    std::filesystem::remove(o.screenshot);
    EXPECT_EQ(app::Run(o), 0);
    PngSize size = ReadPngSize(o.screenshot);
    EXPECT_EQ(size.width, 200) << "frames " << frames << " seconds " << seconds;
    EXPECT_EQ(size.height, 120);
  }
  std::filesystem::remove_all(dir);
}

TEST(HeadlessScreenshotTest, UnwritablePathFailsTheRun) {
  app::Options o;
  o.headless = true;
  o.scene = "RenderTest";
  o.frames = 2;
  // No folder can be created under /proc, even by root.
  o.screenshot = "/proc/citybound-cannot-write-here/shot.png";
  o.profile = (std::filesystem::temp_directory_path() / ("citybound-app-shot-" + std::to_string(::getpid()) + ".db")).string();
  o.logLevel = "off";
  {
    std::string why;
    if (!engine::render::OffscreenContext::Create({8, 8}, &why)) GTEST_SKIP() << "no offscreen GL here: " << why;
  }
  EXPECT_NE(app::Run(o), 0);
  std::filesystem::remove(o.profile);
}

}  // namespace
