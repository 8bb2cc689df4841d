#pragma once
// The main menu's item store: cars, guns and characters in three tabs, a
// turning preview of the item shown, and buying with coins, unlocking with
// reward videos and equipping. What is owned and equipped lives in the
// profile; the gameplay scenes spawn the equipped car and character and
// hand the hero the equipped gun.
//
// An item is in one of three states: not owned (price and the buy panel),
// owned ("Unlocked" and the equip button) or equipped ("Selected").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardVideo.h"
#include "kits/ads/ShowResult.h"

class SoundManger;

class ObjectSelection : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;
  // One record per category; every list has an entry per item, in store order.
  struct Vehicle {
    ObjectList vehicleMesh;
    std::vector<int> vehicl_Price;
    engine::Ref<engine::SceneObject> scrollView;
    ObjectList ButtonsList;
    ObjectList Glow;
    std::vector<int> targetWatch;
    std::vector<std::string> title;
    std::vector<std::string> description;
  };
  struct Guns {
    ObjectList gunsMesh;
    std::vector<int> gun_Price;
    engine::Ref<engine::SceneObject> scrollView;
    ObjectList ButtonsList;
    ObjectList Glow;
    std::vector<int> targetWatch;
    std::vector<std::string> title;
    std::vector<std::string> description;
  };
  struct Charaters {
    ObjectList charater_Mesh;
    std::vector<int> charater_Price;
    engine::Ref<engine::SceneObject> scrollView;
    ObjectList ButtonsList;
    ObjectList Glow;
    std::vector<int> targetWatch;
    std::vector<std::string> title;
    std::vector<std::string> description;
  };
  // Tab highlights: 0 cars, 1 guns, 2 characters.
  struct SpriteChnage {
    ObjectList highlitedBgBtn;
  };

  SpriteChnage spriteChanger;
  Vehicle vehicle;
  Guns guns;
  Charaters charaters;
  engine::Ref<engine::SceneObject> errorPannel;  // too few coins, or offline
  engine::Ref<SoundManger> soundManager;
  engine::Ref<engine::ui::Text> g_priceText;  // price, "Selected" or "Unlocked"
  engine::Ref<engine::SceneObject> pricePannel;
  engine::Ref<engine::SceneObject> buyPannel;  // buy and watch-video buttons
  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::SceneObject> equippedButton;
  // Besides the labels above, the menu shows the item's name and how many
  // of its unlock videos were watched; optional.
  engine::Ref<engine::ui::Text> itemTitle;
  engine::Ref<engine::ui::Text> watchProgressText;
  // The 3D stage the previews stand on, shown only while the store is open,
  // and backdrop pieces that would stand in the way of the previews.
  engine::Ref<engine::SceneObject> stage;
  ObjectList hideWhileOpen;

  static inline engine::Ref<ObjectSelection> Instance;

  // Called when the object wakes: this is the live store.
  void Awake() override;
  // Called each time the store panel is shown: the balance, the owned
  // lists, the cars tab with the equipped car.
  void OnEnable() override;
  void OnDisable() override;
  // Called every frame: the balance label follows the shared money.
  void Update() override;

  // Tabs: "btnCar", "btnGuns", "btnCharacter"; other names do nothing.
  void BtnClick(const std::string& name);
  void VehicleSelectBtn(int indexNum) { ShowItem(economy::StoreCategory::Vehicle, indexNum); }
  void GunSelectBtn(int indexNum) { ShowItem(economy::StoreCategory::Guns, indexNum); }
  void CharaterSelectBtn(int indexNum) { ShowItem(economy::StoreCategory::Charaters, indexNum); }
  void Buy();
  void Equipped();
  // Asks for an unlock video for the item shown (needs the internet).
  void WatchVideoBtn();
  // The error panel's offer: a video for 50 coins.
  void BtnWatchVideo();
  void CancelBtn();
  void SelectBtn();
  // One more unlock video counted for an item; it is owned once the count
  // reaches its target. The item and category are the ones the video was
  // asked for, whatever the store shows when the result arrives.
  void UnlockItem(economy::StoreCategory category, int item);
  // The item shown now.
  void UnlockItem() { UnlockItem(openCategory(), buttonIndex); }
  // A video for the item shown, as WatchVideoBtn asks once online.
  void ShowRewardedAd();
  static void HandleShowResult(const economy::RewardRequest& request, kits::ShowResult result);

  economy::StoreCategory openCategory() const;
  int shownItem() const { return buttonIndex; }
  // Number of items in a category (its preview models).
  int ItemCount(economy::StoreCategory category) const;

 private:
  struct View;
  View ViewOf(economy::StoreCategory category);
  void Open(economy::StoreCategory category);
  void ShowItem(economy::StoreCategory category, int index);
  void ShowOwnedState(economy::StoreCategory category, int index);
  void ShowWatchProgress(economy::StoreCategory category, int index);
  void HighlightTab(int tab);
  void HideModels(economy::StoreCategory category);
  void Click();

  std::vector<int> purchasedGunsList, purchasedCharacterList, purchasedVehicleList;
  bool isVehiclePannel = false, isGunsPannel = false, isCharaterPannel = false;
  int buttonIndex = -1;
  int tempMoney = 0;
  int id = 0;
  int WatchVideoIndex = 0;
  int watchCountVehicle = 0, watchCountGun = 0, watchCountCharacter = 0;
};
