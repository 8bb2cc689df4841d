/*
 * Offers a car for coins while the player is in its trigger, and opens it once owned. Ownership is
 * looked up in the profile's stored list each time, so Start and Buy agree on it, and both end in
 * OpenCar for an owned car. The offer is shown by OnTriggerStay and hidden by OnTriggerExit or
 * OpenCar.
 */
#include "game/economy/CarStoreManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/economy/CoinBalance.h"
#include "game/ui/GameUI.h"

bool CarStoreManager::Owned() const {
  const std::vector<int> owned = Data::Instance.GetPurchaseCarList();
  return std::find(owned.begin(), owned.end(), carNum) != owned.end();
}

void CarStoreManager::Start() {
  soundmanager = scene().FindObjectOfType<SoundManger>(true);
  if (Owned()) OpenCar();
}

void CarStoreManager::ShowOffer(bool on) {
  if (btnBuy) btnBuy->SetActive(on);
  if (pricePanel) pricePanel->SetActive(on);
  if (on && priceText) priceText->text = std::to_string(price);
}

void CarStoreManager::OnTriggerStay(engine::Collider& other) {
  if (other.object().CompareTag("Player")) ShowOffer(true);
}

void CarStoreManager::OnTriggerExit(engine::Collider& other) {
  if (other.object().CompareTag("Player")) ShowOffer(false);
}

void CarStoreManager::OpenCar() {
  // Hidden here because this object is switched off below, so the offer does not depend on a later
  // trigger exit.
  ShowOffer(false);
  if (triggerHandler) triggerHandler->SetActive(true);
  if (standHardle) standHardle->SetActive(false);
  object().SetActive(false);
}

// A balance equal to the price is enough and leaves 0; with too few coins only the click sounds.
void CarStoreManager::Buy() {
  if (Owned()) {
    // Bought already (another visit, a daily reward): open it, charge nothing.
    OpenCar();
  } else if (Data::Instance.GetCoins() >= price) {
    int balance = 0;
    {
      Data::Transaction purchase;  // never the price without the car
      balance = CoinBalance::Change(-price);
      // Read afresh because the list is written back whole: cars added since the last read must
      // stay in it.
      purcaseCarindexList = Data::Instance.GetPurchaseCarList();
      purcaseCarindexList.push_back(carNum);
      Data::Instance.SetPurchasedCarList(purcaseCarindexList);
    }
    engine::Log::Info("showroom: bought vehicle ", carNum, " for ", price);
    if (gameUI && gameUI->panels.money) gameUI->panels.money->text = std::to_string(balance);
    OpenCar();
  }
  if (soundmanager) soundmanager->BtnClickSound();
}
