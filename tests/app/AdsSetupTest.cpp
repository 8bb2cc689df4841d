/*
 * Parses --ads with each mode, installs adverts into a new engine from the parsed options, and
 * expects the rewarded video and the interstitial to be ready under standin and unready under
 * none.
 */
#include "app/AdsSetup.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "kits/ads/Advertisement.h"

namespace {

TEST(AdsSetupTest, TheCommandLineDecidesWhetherAnyAdvertIsReady) {
  for (const char* mode : {"standin", "none"}) {
    auto parsed = app::ParseCommandLine({"--ads", mode});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    engine::Engine engine;
    app::InstallAds(engine, parsed.options);
    const bool expected = std::string(mode) == "standin";
    EXPECT_EQ(kits::Advertisement::IsReady("rewardedVideo"), expected) << mode;
    EXPECT_EQ(kits::RewardedInterstitial::IsReady(), expected) << mode;
  }
}

}  // namespace
