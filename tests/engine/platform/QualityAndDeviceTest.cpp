#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Quality.h"

namespace {

using engine::Quality;

TEST(QualityTest, EachLevelCostsMoreThanTheOneBelow) {
  auto low = Quality::ForLevel(0), mid = Quality::ForLevel(1), high = Quality::ForLevel(2);
  EXPECT_FALSE(low.shadows);
  EXPECT_TRUE(mid.shadows);
  EXPECT_TRUE(high.shadows);
  EXPECT_LT(mid.shadowMapSize, high.shadowMapSize);
  EXPECT_LT(low.drawDistance, mid.drawDistance);
  EXPECT_LT(mid.drawDistance, high.drawDistance);
  EXPECT_LT(low.particleScale, mid.particleScale);
  EXPECT_LT(mid.particleScale, high.particleScale);
  EXPECT_LT(low.resolutionScale, high.resolutionScale);
  // Out-of-range levels from an old profile clamp instead of misbehaving.
  EXPECT_EQ(Quality::ForLevel(-4).level, 0);
  EXPECT_EQ(Quality::ForLevel(9).level, 2);
  Quality::SetLevel(1);
  EXPECT_EQ(Quality::level(), 1);
  EXPECT_TRUE(Quality::current().shadows);
  Quality::SetLevel(2);
}

TEST(DeviceTest, MemorySizeIsThePhysicalMemoryInMegabytes) {
  int mb = engine::Application::systemMemorySize();
  EXPECT_GT(mb, 64);
  EXPECT_LT(mb, 64 * 1024 * 1024);  // not bytes or kilobytes by mistake
}

TEST(DeviceTest, OnlyPlainWebAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/app?id=1", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},       // a space would split nothing, but is never a real store link
      {"https://example.com/\n--help", false},  // control characters
      {"-https://example.com", false},          // never looks like an option to xdg-open
      {"", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(engine::Application::IsOpenableUrl(url), ok) << url;
}

}  // namespace
