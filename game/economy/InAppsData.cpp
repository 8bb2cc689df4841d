#include "game/economy/InAppsData.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/ObjectSelection.h"
#include "game/economy/WatchVideoStore.h"
#include "game/ui/GameUI.h"

void InAppsData::RewardedAdWatched(int code) {
  engine::Log::Info("Reward Received");
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4: {
      // The video store lives on the HUD; a video asked for there may end
      // after a scene load took the store away.
      WatchVideoStore* store = WatchVideoStore::Instance.get();
      if (!store) {
        engine::Log::Warning("reward code ", code, ": no video store in this scene; nothing counted");
        return;
      }
      store->WatchSuccess(code);
      return;
    }
    case 5:
      CoinBalance::Change(kCoinsForVideo, CoinBalance::WorkingCopy::Set);
      engine::Log::Info("reward");
      return;
    case 6:
      // Ammunition, and the HUD's out-of-ammunition panel closes.
      GameUI::GrantAmmoReward();
      return;
    default:
      return;
  }
}

void InAppsData::RewardedAdWatched() { RewardedAdWatched(GlobalConstant::watchVideo); }

void InAppsData::StoreRewardedAdWathced(const economy::RewardRequest& request) {
  ObjectSelection* store = ObjectSelection::Instance.get();
  if (!store) {
    engine::Log::Warning("store video: the item store is gone; nothing unlocked");
    return;
  }
  store->UnlockItem(request.category, request.item);
}
