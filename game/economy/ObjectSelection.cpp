/*
 * Runs a three-tab item store on one set of code: ViewOf picks a category's arrays, owned list and
 * Data accessors, and the other methods work through that view. Opening a tab shows its equipped
 * item; ShowItem records the shown index in buttonIndex, and Buy, Equipped and the unlock video
 * request act on that index in the open tab. Ownership is read again from Data before a purchase,
 * an equip or an unlock relies on it, and is written back as a whole list. An unlock video's
 * result arrives through UnlockItem with its own category and item.
 */
#include "game/economy/ObjectSelection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/VideoAdsController.h"

using economy::StoreCategory;

// One category's arrays and profile values, so every operation is written once.
struct ObjectSelection::View {
  // The object pointers lead into the ObjectSelection that ViewOf was called on, so a View is made
  // for the moment and must not outlive that component.
  ObjectList* meshes;
  std::vector<int>* price;
  engine::Ref<engine::SceneObject>* scroll;
  ObjectList* glow;
  std::vector<int>* target;
  std::vector<std::string>* title;
  std::vector<int>* owned;
  int* watchCount;
  // Pointers to members of Data, called on Data::Instance, so that each category reads and writes
  // its own profile values.
  std::vector<int> (Data::*getOwned)() const;
  void (Data::*setOwned)(const std::vector<int>&) const;
  int (Data::*getEquipped)() const;
  void (Data::*setEquipped)(int) const;
  int (Data::*getWatch)(int) const;
  void (Data::*setWatch)(int, int) const;

  // Refreshes the component's own list from the profile and returns that same list, so a later
  // push_back through owned builds on what is saved.
  std::vector<int>& Reload() const { return *owned = (Data::Instance.*getOwned)(); }
  bool Owns(int i) const { return Owns(*owned, i); }
  static bool Owns(const std::vector<int>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
  }
  int Equipped() const { return (Data::Instance.*getEquipped)(); }
  int count() const { return int(meshes->size()); }
  bool Has(int i) const { return i >= 0 && i < count(); }
  // An item past the end of the price list reads as price 0. Target does likewise, and a target of
  // 0 is shown as having no video unlock.
  int Price(int i) const { return i >= 0 && i < int(price->size()) ? (*price)[size_t(i)] : 0; }
  int Target(int i) const { return i >= 0 && i < int(target->size()) ? (*target)[size_t(i)] : 0; }
};

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& text) {
  if (t) t->text = text;
}
}  // namespace

// None ends in the cars' view, so a method that must not act without an open tab, such as Buy,
// Equipped or UnlockItem, tests for None itself.
ObjectSelection::View ObjectSelection::ViewOf(StoreCategory category) {
  switch (category) {
    case StoreCategory::Guns:
      return {&guns.gunsMesh,
              &guns.gun_Price,
              &guns.scrollView,
              &guns.Glow,
              &guns.targetWatch,
              &guns.title,
              &purchasedGunsList,
              &watchCountGun,
              &Data::GetPurchaseGunsList,
              &Data::SetPurchaseGunsList,
              &Data::GetSelectedGun,
              &Data::SetSelectedGun,
              &Data::GetTotalWatchVideoGuns,
              &Data::SetTotalWatchVideoGuns};
    case StoreCategory::Charaters:
      return {&charaters.charater_Mesh,
              &charaters.charater_Price,
              &charaters.scrollView,
              &charaters.Glow,
              &charaters.targetWatch,
              &charaters.title,
              &purchasedCharacterList,
              &watchCountCharacter,
              &Data::GetPurchaseCharacterList,
              &Data::SetPurchaseCharacterList,
              &Data::GetSelectedCharacter,
              &Data::SetSelectedCharacter,
              &Data::GetTotalWatchVideoCharacter,
              &Data::SetTotalWatchVideoCharacter};
    case StoreCategory::Vehicle:
    case StoreCategory::None:
      break;
  }
  return {&vehicle.vehicleMesh,
          &vehicle.vehicl_Price,
          &vehicle.scrollView,
          &vehicle.Glow,
          &vehicle.targetWatch,
          &vehicle.title,
          &purchasedVehicleList,
          &watchCountVehicle,
          &Data::GetPurchaseVehicleList,
          &Data::SetPurchaseVehicleList,
          &Data::GetSelectedVehicle,
          &Data::SetSelectedVehicle,
          &Data::GetTotalWatchVideoVehicle,
          &Data::SetTotalWatchVideoVehicle};
}

// Open sets the three flags together with at most one true; before the first Open the answer is
// None.
StoreCategory ObjectSelection::openCategory() const {
  if (isVehiclePannel) return StoreCategory::Vehicle;
  if (isGunsPannel) return StoreCategory::Guns;
  if (isCharaterPannel) return StoreCategory::Charaters;
  return StoreCategory::None;
}

int ObjectSelection::ItemCount(StoreCategory category) const {
  switch (category) {
    case StoreCategory::Vehicle:
      return int(vehicle.vehicleMesh.size());
    case StoreCategory::Guns:
      return int(guns.gunsMesh.size());
    case StoreCategory::Charaters:
      return int(charaters.charater_Mesh.size());
    case StoreCategory::None:
      break;
  }
  return 0;
}

void ObjectSelection::Awake() { Instance = this; }

void ObjectSelection::OnEnable() {
  const int balance = Data::Instance.GetCoins();
  SetText(moneyText, std::to_string(balance));
  // Both copies start equal, so Update rewrites the label only once the shared money has changed.
  GlobalConstant::money = tempMoney = balance;
  purchasedVehicleList = Data::Instance.GetPurchaseVehicleList();
  purchasedGunsList = Data::Instance.GetPurchaseGunsList();
  purchasedCharacterList = Data::Instance.GetPurchaseCharacterList();
  GlobalConstant::isStoreWatch = false;
  SetActive(stage, true);
  for (auto& o : hideWhileOpen) SetActive(o, false);
  SetActive(errorPannel, false);
  Open(StoreCategory::Vehicle);
}

// The pieces in hideWhileOpen are switched on whatever their state was before the store opened.
void ObjectSelection::OnDisable() {
  SetActive(stage, false);
  for (auto& o : hideWhileOpen) SetActive(o, true);
}

void ObjectSelection::Update() {
  // tempMoney is the amount last put on the label; comparing with it spares building the text
  // every frame.
  if (GlobalConstant::money != tempMoney) {
    tempMoney = GlobalConstant::money;
    SetText(moneyText, std::to_string(tempMoney));
  }
}

// The highlights are cleared first, so a tab number outside the list leaves none lit.
void ObjectSelection::HighlightTab(int tab) {
  for (auto& h : spriteChanger.highlitedBgBtn) SetActive(h, false);
  if (tab >= 0 && tab < int(spriteChanger.highlitedBgBtn.size()))
    SetActive(spriteChanger.highlitedBgBtn[size_t(tab)], true);
}

void ObjectSelection::HideModels(StoreCategory category) {
  for (auto& m : *ViewOf(category).meshes) SetActive(m, false);
}

void ObjectSelection::Open(StoreCategory category) {
  // The category's numeric value serves as the tab number, so the enum's order and the highlight
  // list must agree.
  HighlightTab(int(category));
  for (StoreCategory c : {StoreCategory::Vehicle, StoreCategory::Guns, StoreCategory::Charaters}) {
    // Every tab is cleared before one is shown, so no list or model of the tab being left stays
    // visible.
    SetActive(*ViewOf(c).scroll, false);
    HideModels(c);
  }
  SetActive(*ViewOf(category).scroll, true);
  isVehiclePannel = category == StoreCategory::Vehicle;
  isGunsPannel = category == StoreCategory::Guns;
  isCharaterPannel = category == StoreCategory::Charaters;
  // A tab opens on its equipped item, not on the last one browsed.
  ShowItem(category, ViewOf(category).Equipped());
  SetActive(pricePannel, true);
}

void ObjectSelection::BtnClick(const std::string& name) {
  if (name == "btnCar")
    Open(StoreCategory::Vehicle);
  else if (name == "btnGuns")
    Open(StoreCategory::Guns);
  else if (name == "btnCharacter")
    Open(StoreCategory::Charaters);
}

// Judges ownership by the list in memory, so callers reload it first. The equipped index comes
// from the profile on each call.
void ObjectSelection::ShowOwnedState(StoreCategory category, int index) {
  View v = ViewOf(category);
  if (!v.Owns(index)) {
    SetText(g_priceText, std::to_string(v.Price(index)));
    SetActive(buyPannel, true);
    SetActive(equippedButton, false);
  } else {
    const bool equipped = index == v.Equipped();
    SetText(g_priceText, equipped ? "Selected" : "Unlocked");
    SetActive(equippedButton, !equipped);
    SetActive(buyPannel, false);
  }
  ShowWatchProgress(category, index);
}

// The label caps the count at the target: 4 videos watched for a target of 3 read "VIDEOS 3/3",
// while watchCount keeps the 4.
void ObjectSelection::ShowWatchProgress(StoreCategory category, int index) {
  View v = ViewOf(category);
  const int target = v.Target(index);
  *v.watchCount = (Data::Instance.*v.getWatch)(index);
  if (target > 0)
    SetText(watchProgressText,
            "VIDEOS " + std::to_string(std::min(*v.watchCount, target)) + "/" + std::to_string(target));
  else
    SetText(watchProgressText, "NO VIDEO UNLOCK");
}

void ObjectSelection::ShowItem(StoreCategory category, int index) {
  View v = ViewOf(category);
  // Tested before buttonIndex changes, so a bad index leaves the selection as it was.
  if (!v.Has(index)) {
    engine::Log::Warning("store: no item ", index, " in this tab");
    return;
  }
  buttonIndex = index;
  v.Reload();
  ShowOwnedState(category, index);
  // The glow and title lists may be shorter than the model list, which alone decides whether an
  // item exists.
  for (int i = 0; i < v.count() && i < int(v.glow->size()); ++i) SetActive((*v.glow)[size_t(i)], false);
  if (index < int(v.glow->size())) SetActive((*v.glow)[size_t(index)], true);
  for (auto& m : *v.meshes) SetActive(m, false);
  SetActive((*v.meshes)[size_t(index)], true);
  if (index < int(v.title->size())) SetText(itemTitle, (*v.title)[size_t(index)]);
  Click();
}

// For an item already owned, or with no tab open, this only clicks. The price may equal the
// balance: with 500 coins an item at 500 is bought, while one at 501 opens the error panel.
void ObjectSelection::Buy() {
  id = buttonIndex;
  engine::Log::Info(id, "buyId");
  const StoreCategory category = openCategory();
  View v = ViewOf(category);
  // Has comes first because buttonIndex is -1 until an item is shown. Reload then gives the check
  // the saved list, so an item already owned there is not paid for again.
  if (category != StoreCategory::None && v.Has(id) && !v.Owns(v.Reload(), id)) {
    const int price = v.Price(id);
    if (price > Data::Instance.GetCoins()) {
      SetActive(errorPannel, true);
    } else {
      {
        Data::Transaction purchase;  // never the price without the item
        CoinBalance::Change(-price, CoinBalance::WorkingCopy::Set);
        v.owned->push_back(id);
        (Data::Instance.*v.setOwned)(*v.owned);
      }
      SetActive(buyPannel, false);
      v.Reload();
      // Buying does not equip: the profile's equipped item stays as it was and the equip button is
      // offered instead.
      SetText(g_priceText, "Unlocked");
      SetActive(equippedButton, true);
    }
  }
  Click();
}

void ObjectSelection::Equipped() {
  id = buttonIndex;
  const StoreCategory category = openCategory();
  if (category == StoreCategory::None) return;
  View v = ViewOf(category);
  // Only an owned item can be worn; the equip button shows for no other.
  v.Reload();
  if (!v.Has(id) || !v.Owns(id)) return;
  SetText(g_priceText, "Selected");
  (Data::Instance.*v.setEquipped)(id);
  SetActive(equippedButton, false);
  Click();
}

void ObjectSelection::WatchVideoBtn() {
  WatchVideoIndex = buttonIndex;
  engine::Log::Info(WatchVideoIndex, "WatchVideoIndex");
  if (engine::Application::internetReachable())
    ShowRewardedAd();
  else
    SetActive(errorPannel, true);
  Click();
}

void ObjectSelection::ShowRewardedAd() {
  economy::RewardRequest request;
  request.code = GlobalConstant::watchVideo;
  request.storeWatch = true;
  request.category = openCategory();
  request.item = buttonIndex;
  VideoAdsController::ShowRewardedAd(request);
}

void ObjectSelection::HandleShowResult(const economy::RewardRequest& request, kits::ShowResult result) {
  VideoAdsController::HandleShowResult(request, result);
}

void ObjectSelection::BtnWatchVideo() {
  economy::RewardRequest request;
  // Code 5 pays coins in InAppsData, not progress towards an item, so no category or item is
  // filled in.
  request.code = 5;
  VideoAdsController::ShowRewardedAd(request);
  SetActive(errorPannel, false);
}

void ObjectSelection::CancelBtn() {
  SetActive(errorPannel, false);
  Click();
}

void ObjectSelection::SelectBtn() { Click(); }

// Counts on from the saved number, not from the label's copy. With a target of 3 and 2 videos
// watched, the count becomes 3 and the item is added; a fourth video stores 4 and adds nothing.
void ObjectSelection::UnlockItem(StoreCategory category, int item) {
  if (category == StoreCategory::None) return;
  View v = ViewOf(category);
  if (!v.Has(item)) return;
  const int count = (Data::Instance.*v.getWatch)(item) + 1;
  {
    Data::Transaction unlock;  // the video that unlocks is never counted without the item
    (Data::Instance.*v.setWatch)(item, count);
    // Only the video that reaches the target unlocks: a target of 0 never
    // does, and later videos only raise the count.
    if (count == v.Target(item)) {
      v.Reload();
      // The item may have been bought with coins before its last video; the test keeps it from
      // entering the list twice.
      if (!v.Owns(item)) {
        v.owned->push_back(item);
        (Data::Instance.*v.setOwned)(*v.owned);
      }
    }
  }
  *v.watchCount = count;
  // The panel shows the item the video was for only if the player is still on it.
  if (category == openCategory() && item == buttonIndex) {
    // The reload above runs only when the target is reached, but ShowOwnedState needs a current
    // list after any video.
    v.Reload();
    ShowOwnedState(category, item);
  }
}

void ObjectSelection::Click() {
  if (soundManager) soundManager->BtnClickSound();
}
