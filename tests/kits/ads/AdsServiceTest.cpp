/*
 * Drives the ad service through its whole cycle: a show request freezes game time and silences the
 * game, a countdown, a skip or CompletePending ends the break, and the result goes to the caller's
 * callback. Tests reach the service directly or through the static Advertisement and
 * RewardedInterstitial calls, which use the one installed on the engine. The fixture records
 * silence changes and results in order, so a missing, repeated or misplaced call shows up in the
 * lists.
 */
#include "kits/ads/AdsService.h"

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "kits/ads/Advertisement.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Time;
using kits::AdsService;
using kits::ShowResult;

class AdsServiceTest : public testing_support::SceneFixture {
 protected:
  // The service and its silence hook are in place before the scene loads. A test that needs an
  // engine without ads must do its checks before calling this.
  AdsService& Install(kits::AdsSettings settings = {}) {
    auto& ads = engine().AddService(std::make_unique<AdsService>(std::move(settings)));
    ads.onSilence = [this](bool silenced) { silenceCalls.push_back(silenced); };
    LoadScene([](engine::Scene&) {});
    return ads;
  }
  std::vector<bool> silenceCalls;
  std::vector<ShowResult> results;
  std::function<void(ShowResult)> Record() {
    return [this](ShowResult r) { results.push_back(r); };
  }
};

TEST_F(AdsServiceTest, ReadyOnlyForItsPlacementAndNotWhileShowing) {
  auto& ads = Install();
  EXPECT_TRUE(kits::Advertisement::IsReady("rewardedVideo"));
  EXPECT_TRUE(kits::RewardedInterstitial::IsReady());
  EXPECT_FALSE(ads.IsReady("video")) << "a placement the game never set up";
  ads.Show("rewardedVideo", Record());
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_FALSE(ads.IsInterstitialReady());
  // A second request while one shows fails on its own; the first carries on.
  ads.Show("rewardedVideo", Record());
  Step(2);
  // The refused request answers within the next frames, while the first has no result until
  // CompletePending delivers it, so Failed comes first in the list.
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
  EXPECT_TRUE(ads.showing());
  ads.CompletePending(ShowResult::Finished);
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
}

TEST_F(AdsServiceTest, DisabledServiceOrNoServiceIsNeverReadyAndShowFails) {
  // No service on the engine at all.
  EXPECT_FALSE(kits::Advertisement::IsReady("rewardedVideo"));
  // With no service the failure arrives inside Show, before any frame runs; a disabled service,
  // tested below, delivers it a frame later.
  kits::Advertisement::Show("rewardedVideo", Record());
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
  results.clear();

  kits::AdsSettings none;
  none.enabled = false;
  auto& ads = Install(none);
  EXPECT_FALSE(kits::Advertisement::IsReady("rewardedVideo"));
  EXPECT_FALSE(kits::RewardedInterstitial::IsReady());
  bool completed = false;
  // This callback takes no result and stands for a completed view, so a failure shows only in its
  // not being called.
  kits::RewardedInterstitial::Show([&] { completed = true; });
  kits::Advertisement::Show("rewardedVideo", Record());
  EXPECT_FALSE(ads.showing());
  EXPECT_TRUE(results.empty()) << "the failure arrives next frame, not inside Show";
  Step(3);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
  EXPECT_FALSE(completed);
  EXPECT_TRUE(silenceCalls.empty());
}

TEST_F(AdsServiceTest, EachResultReachesTheCallbackOnceAndResumesTheGame) {
  auto& ads = Install();
  for (ShowResult chosen : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
    results.clear();
    silenceCalls.clear();
    Time::SetTimeScale(1.f);
    ads.Show("rewardedVideo", Record());
    EXPECT_EQ(Time::timeScale(), 0.f);
    Step(10);
    ads.CompletePending(chosen);
    ads.CompletePending(ShowResult::Finished);  // nothing pending any more
    // At 60 frames a second this is over 6 s, longer than a default break, so a countdown left
    // running would have time to deliver a second result.
    Step(400);
    EXPECT_EQ(results, std::vector<ShowResult>{chosen}) << kits::ToString(chosen);
    EXPECT_EQ(silenceCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  }
}

TEST_F(AdsServiceTest, CountdownRunsOnRealTimeWhileTheGameIsFrozen) {
  kits::AdsSettings s;
  s.breakSeconds = 5.f;
  s.skipAfterSeconds = 2.f;
  auto& ads = Install(s);
  Time::SetTimeScale(0.f);  // the store panel paused the game before asking
  ads.Show("rewardedVideo", Record());
  const float gameTime = Time::time();
  // One of the five seconds passes, leaving 4. The skip delay is 2 s, so skipping is still
  // refused.
  Step(60);  // one real second
  EXPECT_NEAR(ads.sponsoredBreak().secondsLeft(), 4.f, 0.02f);
  EXPECT_EQ(ads.sponsoredBreak().secondsLeftShown(), 4);
  EXPECT_FALSE(ads.sponsoredBreak().canSkip());
  EXPECT_FALSE(ads.Skip()) << "skip refused before its delay";
  // Four seconds are now gone: skipping is allowed, but one second remains and no result is due.
  Step(60 * 3);
  EXPECT_TRUE(ads.sponsoredBreak().canSkip());
  EXPECT_TRUE(results.empty());
  // The last second is 60 frames; two more leave room for rounding in the countdown.
  Step(62);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(Time::time(), gameTime) << "no game time passed during the break";
  // The break restores the scale it found, here 0. Setting it to 1 would unpause the game behind
  // the store panel.
  EXPECT_EQ(Time::timeScale(), 0.f) << "the scale the game had before the break";
}

TEST_F(AdsServiceTest, PlayerSkipGivesSkipped) {
  auto& ads = Install();
  ads.Show("rewardedVideo", Record());
  Step(30);
  EXPECT_TRUE(ads.Skip());
  // The first skip ended the break, so there is nothing left to skip.
  EXPECT_FALSE(ads.Skip());
  Step(400);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST_F(AdsServiceTest, InterstitialCompletesOnceAndOnlyWhenWatched) {
  auto& ads = Install();
  int completions = 0;
  kits::RewardedInterstitial::Show([&] { ++completions; });
  EXPECT_TRUE(ads.showing());
  EXPECT_EQ(ads.sponsoredBreak().kind(), kits::SponsoredBreak::Kind::RewardedInterstitial);
  // Longer than the default break, so the countdown finishes by itself and counts as watched.
  StepSeconds(6.f);
  EXPECT_EQ(completions, 1);
  StepSeconds(6.f);
  // A late completion finds nothing pending and must not reward the player twice.
  ads.CompletePending(ShowResult::Finished);
  EXPECT_EQ(completions, 1);

  kits::RewardedInterstitial::Show([&] { ++completions; });
  Step(5);
  EXPECT_TRUE(ads.Skip());
  StepSeconds(6.f);
  EXPECT_EQ(completions, 1) << "a skipped interstitial earns nothing";
  EXPECT_TRUE(results.empty()) << "the video callback is not involved";
}

}  // namespace
