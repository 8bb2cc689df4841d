/*
 * Runs a shop panel during play, where button presses turn coins into ammunition or health.
 * BtnClick opens the panel and pauses, or closes it and resumes; itemBtnClick sells packs by index
 * and HealthitemBtnClick sells refills by name. These two read the balance again from Data before
 * comparing it with the price, pay through CoinBalance::Change and show the balance it returns.
 * Ammunition and health are held in GlobalConstant, and ammunition is also written to Data.
 */
#include "game/economy/GamePlayStore.h"

#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"

namespace {
void SetActive(const GamePlayStore::ObjectRef& o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(const GamePlayStore::TextRef& t, const std::string& text) {
  if (t) t->text = text;
}
// Time scale and flag change together, so code that reads isPause agrees with the stopped clock.
void Pause(bool paused) {
  engine::Time::SetTimeScale(paused ? 0.f : 1.f);
  GlobalConstant::isPause = paused;
}
}  // namespace

void GamePlayStore::Start() {
  soundmanager = scene().FindObjectOfType<SoundManger>(true);
  money = Data::Instance.GetCoins();
  // The lists may differ in length, so an index is checked against both the value list and the
  // label list.
  for (size_t i = 0; i < priceItem.size(); ++i) {
    if (i < priceText.size()) SetText(priceText[i], std::to_string(priceItem[i]));
    if (i < itemStrength.size() && i < strenthTextList.size())
      SetText(strenthTextList[i], "Bullet " + std::to_string(itemStrength[i]));
  }
}

void GamePlayStore::OnEnable() {
  SetText(ammoText, std::to_string(GlobalConstant::ammoCount));
  SetText(moneyText, std::to_string(Data::Instance.GetCoins()));
}

void GamePlayStore::OnApplicationFocus(bool) { Data::Instance.SetAmmo(GlobalConstant::ammoCount); }

void GamePlayStore::Click() {
  if (soundmanager) soundmanager->BtnClickSound();
}

void GamePlayStore::ShowBalance(int balance) {
  money = balance;
  SetText(moneyText, std::to_string(balance));
}

bool GamePlayStore::PastHelping() {
  return GlobalConstant::playerHealth <= 0.f || GlobalConstant::isGameOver;
}

// An index outside either list sells nothing but still clicks. A balance equal to the price is
// enough: with 200 coins a pack at 200 is sold and leaves 0, while one at 201 opens the not-enough
// panel.
void GamePlayStore::itemBtnClick(int index) {
  money = Data::Instance.GetCoins();
  if (index < 0 || index >= int(priceItem.size()) || index >= int(itemStrength.size())) {
    Click();
    return;
  }
  const int P = priceItem[size_t(index)];
  if (money < P) {
    SetActive(notEnoghMoneyPannel, true);
  } else {
    int balance = 0;
    {
      Data::Transaction purchase;  // the price never leaves without the pack
      balance = CoinBalance::Change(-P, CoinBalance::WorkingCopy::Set);
      GlobalConstant::ammoCount += itemStrength[size_t(index)];
      Data::Instance.SetAmmo(GlobalConstant::ammoCount);
    }
    ShowBalance(balance);
    SetText(ammoText, std::to_string(GlobalConstant::ammoCount));
    SetActive(purchaseMsg, true);
  }
  Click();
}

// A refill sets health to its level rather than adding to it, and is sold only if that is a gain:
// at 30 health "Quater" (25) is refused, while "Half" (50) brings the hero to 50.
void GamePlayStore::HealthitemBtnClick(const std::string& name) {
  const Refill* refill = nullptr;
  for (const Refill& r : kRefills)
    if (name == r.name) refill = &r;
  if (!refill) return;
  money = Data::Instance.GetCoins();
  if (PastHelping()) {
    // Nothing to show: the level-end panel is on its way.
  } else if (money < refill->price) {
    SetActive(notEnoghMoneyPannel, true);
  } else if (refill->health > GlobalConstant::playerHealth) {
    ShowBalance(CoinBalance::Change(-refill->price, CoinBalance::WorkingCopy::Set));
    GlobalConstant::playerHealth = refill->health;
    SetActive(purchaseMsg, true);
  } else {
    SetActive(playerHeatlhNofiy, true);
  }
  Click();
}

void GamePlayStore::BtnClick(const std::string& name) {
  using Handler = void (*)(GamePlayStore&);
  // Built on first use and shared by every store: the handlers capture nothing and get the store
  // as an argument.
  static const std::unordered_map<std::string, Handler> table = {
      {"btnInGamePannel",
       [](GamePlayStore& s) {
         Pause(true);
         SetActive(s.gameplayStore, true);
         SetActive(s.mainPannel, false);
       }},
      {"btnClose",
       [](GamePlayStore& s) {
         Pause(false);
         SetActive(s.gameplayStore, false);
         SetActive(s.mainPannel, true);
       }},
      {"btnCancel",
       [](GamePlayStore& s) {
         Pause(false);
         SetActive(s.purchaseMsg, false);
         SetActive(s.gameplayStore, false);
         SetActive(s.mainPannel, true);
       }},
      {"btnHealth",
       [](GamePlayStore& s) {
         // Leaves only this handler; the click at the end of BtnClick still sounds.
         if (PastHelping()) return;
         if (GlobalConstant::playerHealth < 100.f) {
           GlobalConstant::playerHealth = 100.f;
           s.ShowBalance(CoinBalance::Change(-kQuickRefillPrice, CoinBalance::WorkingCopy::Set));
           SetActive(s.purchaseMsg, true);
         } else {
           SetActive(s.playerHeatlhNofiy, true);
         }
       }},
      {"btnNotNow", [](GamePlayStore& s) { SetActive(s.notEnoghMoneyPannel, false); }},
      {"btnOk", [](GamePlayStore& s) { SetActive(s.playerHeatlhNofiy, false); }},
      {"btnContinue", [](GamePlayStore& s) { SetActive(s.purchaseMsg, false); }},
      {"btnWatchVideo", [](GamePlayStore&) {}},
  };
  auto it = table.find(name);
  if (it == table.end()) return;
  it->second(*this);
  Click();
}
