/*
 * Picks one of two video sources for a request and sends the outcome of either to
 * HandleShowResult, which pays through InAppsData. The shared code and store flag are written
 * before either source is tried, so they change even when nothing is shown.
 */
#include "game/economy/VideoAdsController.h"

#include "engine/core/Log.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/InAppsData.h"
#include "kits/ads/Advertisement.h"

bool VideoAdsController::ShowRewardedAd(const economy::RewardRequest& request) {
  GlobalConstant::watchVideo = request.code;
  GlobalConstant::isStoreWatch = request.storeWatch;
  if (kits::Advertisement::IsReady(kits::kRewardedVideoPlacement)) {
    // The request is captured by value because callers pass a local variable, which may be gone by
    // the time the video ends.
    kits::Advertisement::Show(kits::kRewardedVideoPlacement,
                              [request](kits::ShowResult result) { HandleShowResult(request, result); });
    return true;
  }
  if (kits::RewardedInterstitial::IsReady()) {
    // Its completion is a finished video: the same handling, the same request.
    kits::RewardedInterstitial::Show([request] { HandleShowResult(request, kits::ShowResult::Finished); });
    return true;
  }
  engine::Log::Info("reward video: none ready");
  return false;
}

bool VideoAdsController::ShowRewardedAd() {
  economy::RewardRequest request;
  request.code = GlobalConstant::watchVideo;
  return ShowRewardedAd(request);
}

void VideoAdsController::HandleShowResult(const economy::RewardRequest& request, kits::ShowResult result) {
  if (result != kits::ShowResult::Finished) return;
  if (request.storeWatch)
    InAppsData::StoreRewardedAdWathced(request);
  else
    InAppsData::RewardedAdWatched(request.code);
}
