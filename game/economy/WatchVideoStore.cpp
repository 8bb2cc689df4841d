/*
 * Runs the four-offer video panel. BtnClick turns button names into actions, and a "watc" button
 * only asks VideoAdsController for a video; counting and paying are done separately by
 * WatchSuccess. Progress is kept in the Data profile, so the count labels are reread from there
 * after each change. Pause, time scale and the gun-shop flag are shared state that decides where
 * cancel leads.
 */
#include "game/economy/WatchVideoStore.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/VideoAdsController.h"

void WatchVideoStore::Awake() { Instance = this; }

void WatchVideoStore::Start() {
  soundmanager = scene().FindObjectOfType<SoundManger>(true);
  for (int offer = 1; offer <= 4; ++offer) {
    const size_t i = size_t(offer - 1);
    RefreshOffer(offer);
    // Needs and rewards are written to their labels only here; later changes to those arrays would
    // not show. The count label is the one WatchSuccess refreshes.
    if (TotalWatchVideoText[i]) TotalWatchVideoText[i]->text = std::to_string(numberOfvideo[i]);
    if (rewardText[i]) rewardText[i]->text = "$" + std::to_string(reward[i]);
  }
  ShowBalance();
  GlobalConstant::isGunStor = false;
}

void WatchVideoStore::OnEnable() { ShowBalance(); }

int WatchVideoStore::StoredCount(int offer) {
  switch (offer) {
    case 1:
      return Data::Instance.GetWatchVideo1();
    case 2:
      return Data::Instance.GetWatchVideo2();
    case 3:
      return Data::Instance.GetWatchVideo3();
    case 4:
      return Data::Instance.GetWatchVideo4();
    default:
      return 0;
  }
}

void WatchVideoStore::StoreCount(int offer, int count) {
  switch (offer) {
    case 1:
      Data::Instance.SetWatchVideo1(count);
      break;
    case 2:
      Data::Instance.SetWatchVideo2(count);
      break;
    case 3:
      Data::Instance.SetWatchVideo3(count);
      break;
    case 4:
      Data::Instance.SetWatchVideo4(count);
      break;
    default:
      break;
  }
}

void WatchVideoStore::BtnClick(const std::string& name) {
  if (name == "BtnWatchVideoPannel") {
    ShowBalance();
    engine::Time::SetTimeScale(0.f);
    GlobalConstant::isPause = true;
    if (videoStore) videoStore->SetActive(true);
    if (mainPannel) mainPannel->SetActive(false);
  } else if (name.size() == 5 && name.rfind("watc", 0) == 0 && name[4] >= '1' && name[4] <= '4') {
    if (engine::Application::internetReachable()) {
      economy::RewardRequest request;
      // Turns the digit into the offer number: "watc3" gives code 3. The length test above keeps
      // out names such as "watc12".
      request.code = name[4] - '0';
      VideoAdsController::ShowRewardedAd(request);
    } else if (erroPanel) {
      erroPanel->SetActive(true);
    }
  } else if (name == "btnCancel") {
    // The gun shop opens this panel without pausing, so cancelling back to it leaves the pause
    // flag and time scale alone.
    if (GlobalConstant::isGunStor) {
      GlobalConstant::isGunStor = false;
      if (videoStore) videoStore->SetActive(false);
      if (gunStore) gunStore->SetActive(true);
    } else {
      GlobalConstant::isPause = false;
      engine::Time::SetTimeScale(1.f);
      if (videoStore) videoStore->SetActive(false);
      if (mainPannel) mainPannel->SetActive(true);
    }
  } else if (name == "btnErrorOk") {
    if (erroPanel) erroPanel->SetActive(false);
  } else {
    // Unknown names return before the click sound.
    return;
  }
  Click();
}

void WatchVideoStore::WatchSuccess(int offer) {
  // Keeps i within 0 to 3, and covers RefreshOffer, which does not check its offer.
  if (offer < 1 || offer > 4) return;
  const size_t i = size_t(offer - 1);
  {
    Data::Transaction paid;  // the count, the reward and the count's reset land as one
    const int count = StoredCount(offer) + 1;
    // For an offer needing 3 videos with 2 stored, this stores 3; the test below then pays and
    // sets the count back to 0.
    StoreCount(offer, count);
    // An offer that needs 0 videos never pays: its count only grows.
    if (count == numberOfvideo[i]) {
      CoinBalance::Change(reward[i], CoinBalance::WorkingCopy::Set);
      StoreCount(offer, 0);
    }
  }
  // Redrawn after the transaction's block has ended, so a paid offer shows 0 rather than its full
  // count.
  RefreshOffer(offer);
  ShowBalance();
}

void WatchVideoStore::RefreshOffer(int offer) {
  if (auto& label = watchvideoCount[size_t(offer - 1)]) label->text = std::to_string(StoredCount(offer));
}

void WatchVideoStore::ShowBalance() {
  if (money) money->text = std::to_string(Data::Instance.GetCoins());
}

void WatchVideoStore::Click() {
  if (soundmanager) soundmanager->BtnClickSound();
}
