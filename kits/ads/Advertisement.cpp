/*
 * Forwards each call to the AdsService of the running engine, looked up anew every time so that no
 * pointer is kept.
 */
#include "kits/ads/Advertisement.h"

#include "kits/ads/AdsService.h"

namespace kits {

bool Advertisement::IsReady(std::string_view placement) {
  AdsService* s = AdsService::Current();
  return s && s->IsReady(placement);
}

void Advertisement::Show(std::string_view placement, std::function<void(ShowResult)> callback) {
  if (AdsService* s = AdsService::Current()) return s->Show(placement, std::move(callback));
  // This failure arrives before Show returns, while the service queues its own, so a caller must
  // be ready for either order.
  if (callback) callback(ShowResult::Failed);
}

bool RewardedInterstitial::IsReady() {
  AdsService* s = AdsService::Current();
  return s && s->IsInterstitialReady();
}

void RewardedInterstitial::Show(std::function<void()> onCompleted) {
  if (AdsService* s = AdsService::Current()) s->ShowInterstitial(std::move(onCompleted));
}

}  // namespace kits
