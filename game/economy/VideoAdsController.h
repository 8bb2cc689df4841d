#pragma once
// Asks the reward-video service for a video on behalf of a screen and
// hands a finished one to the reward step. Every screen's ShowRewardedAd
// comes here, so the reward video and the ad layer's rewarded interstitial
// that stands in for it end in the same result handling.
#include "game/economy/RewardVideo.h"
#include "kits/ads/ShowResult.h"

class VideoAdsController {
 public:
  // Writes the request's code and store flag to the shared state, then
  // shows a video for "rewardedVideo" if one is ready, else the rewarded
  // interstitial if that is ready, else nothing (the code stays set).
  // Returns whether anything was shown.
  static bool ShowRewardedAd(const economy::RewardRequest& request);
  // The same request as the screens make, for code without a screen: the
  // reward code in force and no store unlock.
  static bool ShowRewardedAd();
  // Only a finished video pays: an unlock for a store request, the code's
  // reward otherwise. Skipped and failed videos pay nothing.
  static void HandleShowResult(const economy::RewardRequest& request, kits::ShowResult result);
};
