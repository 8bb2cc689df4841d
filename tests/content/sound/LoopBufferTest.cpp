// Writes past either end of a loop land at the other end: that is what
// keeps note tails continuous across the seam.
#include <gtest/gtest.h>

#include "content/sound/LoopBuffer.h"

namespace content {
namespace {

TEST(LoopBuffer, WritesWrapRoundTheSeamAndPanKeepsPower) {
  LoopBuffer b(10);
  b.Add(12, 1.0);   // past the end: frame 2
  b.Add(-1, 0.5);   // before the start: frame 9
  b.Add(4, 1.0, 1.0);  // hard right
  const auto mono = b.Mono();
  EXPECT_NEAR(mono[2], 1.0f, 1e-6f);
  EXPECT_NEAR(mono[9], 0.5f, 1e-6f);
  const auto stereo = b.Stereo();
  EXPECT_NEAR(stereo[2 * 2], 1.0f, 1e-6f);  // centre: both sides at full
  EXPECT_NEAR(stereo[2 * 2 + 1], 1.0f, 1e-6f);
  EXPECT_NEAR(stereo[4 * 2], 0.0f, 1e-6f);
  EXPECT_NEAR(stereo[4 * 2 + 1], 1.41421356f, 1e-5f);
  EXPECT_EQ(mono[0], 0.0f);
}

}  // namespace
}  // namespace content
