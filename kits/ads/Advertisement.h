#pragma once
// The calls game code makes, without holding the service: they find the
// AdsService on the running engine, and behave as "nothing ready" when
// there is none (tools, some tests).
#include <functional>
#include <string_view>

#include "kits/ads/ShowResult.h"

namespace kits {

struct Advertisement {
  static bool IsReady(std::string_view placement = kRewardedVideoPlacement);
  // With no service installed the callback gets Failed at once.
  static void Show(std::string_view placement, std::function<void(ShowResult)> callback);
};

struct RewardedInterstitial {
  static bool IsReady();
  static void Show(std::function<void()> onCompleted);
};

}  // namespace kits
