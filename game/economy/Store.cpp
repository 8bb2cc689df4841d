/*
 * Runs the shop around one cursor, index, which picks the same entry in the lists of models,
 * names, pictures and prices. Opening and browsing move the cursor, redraw the item, send the
 * models back to rest and refresh the buy state; Update then draws the chosen model toward
 * targetPos frame by frame. Buy charges and delivers inside one Data::Transaction and only
 * afterwards touches the buttons and the weapon kit. GunsResetPostion and Close swap the cameras
 * and keep open_, the mark that the hero is inside.
 */
#include "game/economy/Store.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"
#include "kits/touch/TouchController.h"
#include "kits/weapons/WeaponController.h"

namespace {
void SetActive(const Store::ObjectRef& o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(const Store::TextRef& t, const std::string& text) {
  if (t) t->text = text;
}
bool Owns(const std::vector<int>& list, int item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

void Store::Start() {
  if (!soundManager) soundManager = scene().FindObjectOfType<SoundManger>(true);
  soundmanager = soundManager;
  if (imageDetail && !sprit_Detail.empty()) imageDetail->sprite = sprit_Detail.front();
  if (!ItemName.empty()) SetText(item_name, ItemName.front());
  purchasedItemList = Data::Instance.GetPurchaseGunsList();
  ShowBalance();
}

void Store::OnEnable() { ShowBalance(); }

void Store::Update() {
  const float dt = engine::Time::deltaTime();
  if (index >= 0 && index < int(Items.size()) && Items[size_t(index)]) {
    engine::Transform& shown = Items[size_t(index)]->transform();
    shown.Rotate(engine::vec3(0, -kTurnSpeed * dt, 0));
    if (targetPos) {
      const engine::vec3 at = shown.position(), to = targetPos->transform().position();
      // Covers a share of the remaining way, so the glide slows as it nears: a 0.02 s frame moves
      // 10% of it. The cap at 1 makes a frame of 0.2 s or longer land on the target instead of
      // overshooting.
      shown.SetPosition(at + (to - at) * std::min(1.f, kGlideRate * dt));
    }
  }
  // Polled each frame, so coins or ammunition changed by other code show here without any
  // notification.
  ShowBalance();
  if (index >= 0 && index < int(ItemName.size())) SetText(item_name, ItemName[size_t(index)]);
  SetText(ammo, std::to_string(GlobalConstant::ammoCount));
}

void Store::ShowBalance() { SetText(totalCoins, std::to_string(Data::Instance.GetCoins())); }

int Store::Price(int item) const { return item >= 0 && item < int(price.size()) ? price[size_t(item)] : 0; }

void Store::Click() {
  if (soundManager) soundManager->BtnClickSound();
}

// Needs index at 0 or above, which the browsing methods keep; only the upper end is checked here.
// An item without a picture or name entry leaves the previous one showing.
void Store::ShowItem() {
  if (imageDetail && index < int(sprit_Detail.size())) imageDetail->sprite = sprit_Detail[size_t(index)];
  if (index < int(ItemName.size())) SetText(item_name, ItemName[size_t(index)]);
}

void Store::ShowBuyState() {
  // Read afresh: a gun bought in the menu's store since is owned here too.
  purcaseItemindexList = Data::Instance.GetPurchaseGunsList();
  // Buy adds only guns to this list, so it never takes the button and price away from a pack.
  const bool forSale = !Owns(purcaseItemindexList, index);
  SetActive(buyButton, forSale);
  SetActive(pricePannel, forSale);
  if (forSale) SetText(priceText, std::to_string(Price(index)));
}

// Puts back the shown model too: called after index moves, it makes the new item start its glide
// from its own resting place. The shorter of the two lists sets the limit.
void Store::ResetPositions() {
  for (size_t i = 0; i < Items.size() && i < ItemsPos.size(); ++i)
    if (Items[i]) Items[i]->transform().SetPositionAndRotation(ItemsPos[i].position, ItemsPos[i].rotation);
}

void Store::GunsResetPostion() {
  open_ = *this;
  SetActive(MainCamera, false);
  SetActive(weaponCamera, true);
  index = 0;
  // Close leaves this panel alone, so a shortage still showing from the last visit is cleared on
  // opening.
  SetActive(errorPannel, false);
  ShowItem();
  ShowBuyState();
  ResetPositions();
}

void Store::nextButton() {
  // With no Items this gives 0 rather than -1, so index stays non-negative. With eight items it is
  // 7, and a press on item 7 returns without a redraw or a click sound.
  const int last = std::max(0, int(Items.size()) - 1);
  if (index + 1 > last) {
    index = last;
    return;
  }
  ++index;
  ShowItem();
  engine::Log::Debug(index);
  ResetPositions();
  ShowBuyState();
  Click();
}

void Store::PreviousButton() {
  if (index - 1 < 0) {
    index = 0;
    return;
  }
  --index;
  ShowItem();
  engine::Log::Debug(index);
  engine::Log::Debug(Data::Instance.GetPlayer(), "PlayerIndex");
  ResetPositions();
  ShowBuyState();
  Click();
}

// The assigned controller wins only while it is active in the scene. Otherwise the player's answer
// stands, even a null one; the inactive assigned controller is returned only when there is no game
// controller or player. Callers must check for null.
kits::WeaponController* Store::Weapons() const {
  if (weaponController && weaponController->object().activeInHierarchy()) return weaponController.get();
  if (GameController* gc = GameController::Instance.get(); gc && gc->MainPlayer)
    return gc->MainPlayer->GetComponent<kits::WeaponController>();
  return weaponController.get();
}

kits::TouchController* Store::Touch() const {
  if (touchControl) return touchControl.get();
  return scene().FindObjectOfType<kits::TouchController>(true);
}

void Store::Buy() {
  const int P = Price(index);
  const bool gun = IsGun(index);
  // The range test also protects the pack table below: past it, a non-gun index is 5 to 7, which
  // reads entries 0 to 2.
  if (index < 0 || index >= kItemCount || (gun && Owns(Data::Instance.GetPurchaseGunsList(), index))) {
    // Nothing for sale here: an owned gun is never paid twice.
    Click();
    return;
  }
  // Exactly enough coins will do: a price of 500 with 500 coins goes through and leaves 0.
  if (Data::Instance.GetCoins() < P) {
    SetActive(errorPannel, true);
    Click();
    return;
  }
  {
    // The price, the goods and the ammunition land together or not at all.
    Data::Transaction purchase;
    CoinBalance::Change(-P);
    if (gun) {
      Data::Instance.SetGuns(index);
      // The list is read again before the gun is added, so guns stored since this shop last looked
      // are not overwritten by an older copy.
      purcaseItemindexList = Data::Instance.GetPurchaseGunsList();
      purcaseItemindexList.push_back(index);
      Data::Instance.SetPurchaseGunsList(purcaseItemindexList);
      purchasedItemList = purcaseItemindexList;
      GlobalConstant::ammoCount += kGunAmmo;
    } else {
      // A pack never switches the fire control on: with no gun in hand
      // the shoot controls would have nothing to fire.
      GlobalConstant::ammoCount += kPackAmmo[index - kGunCount];
    }
    // Stores the new total, not the amount bought: 30 cartridges plus pack 6 are saved as 530.
    Data::Instance.SetAmmo(GlobalConstant::ammoCount);
  }
  engine::Log::Info("gun shop: bought ",
                    index < int(ItemName.size()) ? ItemName[size_t(index)] : std::to_string(index), " for ",
                    P);
  // Only a gun loses its button and price; a pack keeps both and can be bought again at once.
  if (gun) {
    SetActive(buyButton, false);
    SetActive(pricePannel, false);
    if (kits::TouchController* touch = Touch()) touch->SetZoneOn(kFireControlZone, true);
    // The first gun of the list goes in hand, not the one just bought.
    if (kits::WeaponController* weapons = Weapons()) weapons->TakeOwnedGunsAndSelectFirst();
  }
  Click();
}

void Store::CancelBtn() {
  SetActive(errorPannel, false);
  Click();
}

void Store::WatchVideo() {
  SetActive(WatchVideoPannel, true);
  // WatchVideoStore's btnCancel reads this flag to bring the shop back instead of ending a pause.
  GlobalConstant::isGunStor = true;
  SetActive(gunStor, false);
}

void Store::Close() {
  // Closing a shop other than the open one must not clear the mark.
  if (open_.get() == this) open_ = nullptr;
  SetActive(weaponCamera, false);
  SetActive(MainCamera, true);
  SetActive(weaponMenu, false);
  SetActive(MainControl, true);
  GlobalConstant::isOnGunShopingPoint = false;
  ResetPositions();
  Click();
}
