#pragma once
// The reward step: what a reward video watched to the end pays.
//   1-4  one more video counted for the video store's offer 1-4
//   5    50 coins
//   6    ammunition (3 in the shooting mode, 30 elsewhere) and the game
//        resumed from the out-of-ammunition panel
// A store unlock video unlocks the item it was asked for instead.
#include "game/economy/RewardVideo.h"

class InAppsData {
 public:
  static constexpr int kCoinsForVideo = 50;

  // Pays by the given code; an unknown code pays nothing.
  static void RewardedAdWatched(int code);
  // The ad layer's own completions: pays by the reward code in force.
  static void RewardedAdWatched();
  // Unlock progress for the item the request named, in the store that is
  // open now; nothing when the store is gone (another scene).
  static void StoreRewardedAdWathced(const economy::RewardRequest& request);
};
