// The sponsored-break panel: its Skip button answers a player's click only
// once the break allows skipping, and only while the break shows.
#include "kits/ads/SponsoredBreakPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiService.h"
#include "kits/ads/AdsService.h"
#include "tests/support/UiFixture.h"

namespace {

using kits::AdsService;
using kits::ShowResult;
using kits::SponsoredBreakPanel;

class SponsoredBreakPanelTest : public testing_support::UiFixture {
 protected:
  AdsService& Install(float skipAfter) {
    kits::AdsSettings settings;
    settings.breakSeconds = 5.f;
    settings.skipAfterSeconds = skipAfter;
    auto& ads = engine().AddService(std::make_unique<AdsService>(settings));
    engine().AddService(std::make_unique<SponsoredBreakPanel>());
    LoadScene([](engine::Scene&) {});
    return ads;
  }
  // A left click at p, a frame per event, the way ClickButton makes one.
  void ClickAt(engine::vec2 p) {
    testing_support::MouseTo(engine(), p);
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
  }
  std::vector<ShowResult> results;
};

TEST_F(SponsoredBreakPanelTest, SkipButtonSkipsTheBreakOnAClick) {
  auto& ads = Install(0.f);
  ads.Show(kits::kRewardedVideoPlacement, [this](ShowResult r) { results.push_back(r); });
  Step();
  ASSERT_TRUE(ads.showing());
  EXPECT_GT(ui().guiVertices(), 0) << "the panel draws while the break shows";
  ClickAt(SponsoredBreakPanel::SkipRect().center());
  Step();
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
  Step();
  EXPECT_EQ(ui().guiVertices(), 0) << "no panel once the break is over";
}

TEST_F(SponsoredBreakPanelTest, ClicksThatMustNotSkip) {
  auto& ads = Install(2.f);
  ads.Show(kits::kRewardedVideoPlacement, [this](ShowResult r) { results.push_back(r); });
  Step();
  const auto skip = SponsoredBreakPanel::SkipRect();
  ClickAt(skip.center());
  EXPECT_TRUE(ads.showing()) << "skipping is not allowed yet";
  ClickAt({skip.x - 40, skip.y - 40});
  EXPECT_TRUE(ads.showing()) << "a click beside the button";
  // Pressed beside the button, released on it: not a click on it.
  StepSeconds(2.5f);
  ASSERT_TRUE(ads.sponsoredBreak().canSkip());
  testing_support::MouseTo(engine(), {skip.x - 40, skip.y - 40});
  engine::Input::FeedMouseButton(0, true);
  Step();
  testing_support::MouseTo(engine(), skip.center());
  engine::Input::FeedMouseButton(0, false);
  Step();
  EXPECT_TRUE(ads.showing());
  ClickAt(skip.center());
  Step();
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
}

}  // namespace
