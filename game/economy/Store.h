#pragma once
// The gun shop: a room of its own in the open world with its own camera.
// Five guns and three ammunition packs rest on a turntable; the one shown
// glides up in front of the shop's camera and turns there. The player
// browses with next and previous, buys with coins or switches to the
// reward-video panel, and leaves with close. The HUD opens it from its shop
// button while the hero stands at the shop's door.
//
// Item i is entry i of every parallel list: 0 to 4 are guns (owned for
// good, +50 ammunition), 5, 6 and 7 ammunition packs (+100, +500, +1000,
// bought again and again).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SoundManger;
namespace kits {
class TouchController;
class WeaponController;
}  // namespace kits

class Store : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using TextRef = engine::Ref<engine::ui::Text>;
  // Where a model rests on the turntable when it is not the one shown.
  struct Placement {
    engine::vec3 position{0.f};
    engine::quat rotation{1, 0, 0, 0};
  };

  static constexpr int kGunCount = 5;
  static constexpr int kItemCount = 8;
  static constexpr int kGunAmmo = 50;
  // Cartridges in packs 5, 6 and 7.
  static constexpr int kPackAmmo[3] = {100, 500, 1000};
  // The touch zone of the fight-control button that leads into the shoot
  // controls.
  static constexpr int kFireControlZone = 2;
  // Degrees a second the shown model turns, and how fast it glides.
  static constexpr float kTurnSpeed = 20.f;
  static constexpr float kGlideRate = 5.f;

  std::vector<ObjectRef> Items;
  std::vector<std::string> ItemName;
  std::vector<int> price;
  std::vector<Placement> ItemsPos;
  std::vector<std::shared_ptr<engine::render::Texture>> sprit_Detail;
  ObjectRef BtnNext, BtnPrevious;
  ObjectRef errorPannel;  // coins are short
  ObjectRef buyButton, pricePannel;
  TextRef totalCoins, priceText;
  ObjectRef targetPos;
  ObjectRef MainCamera, weaponCamera;
  ObjectRef weaponMenu, MainControl;
  engine::Ref<kits::TouchController> touchControl;
  std::vector<int> purcaseItemindexList;
  // The hero's guns; when unset (or a look that is switched off), the
  // gameplay controller's player is asked at the purchase.
  engine::Ref<kits::WeaponController> weaponController;
  std::vector<int> purchasedItemList;
  TextRef item_name, ammo;
  engine::Ref<engine::ui::Image> imageDetail;
  engine::Ref<SoundManger> soundManager, soundmanager;
  ObjectRef WatchVideoPannel, gunStor;

  // Called before the first frame of the shop: the sound manager, item 0's
  // name and picture, the owned guns and the balance.
  void Start() override;
  // Called each time the shop's object is shown: the balance.
  void OnEnable() override;
  // Called every frame while the shop shows: turn and glide the shown
  // model, refresh the labels.
  void Update() override;

  // Opens the shop's view on item 0 (the HUD's shop button).
  void GunsResetPostion();
  void nextButton();
  void PreviousButton();
  void Buy();
  void CancelBtn();
  void WatchVideo();
  void Close();

  int shownItem() const { return index; }
  // The hero is inside a gun shop: one is open, from its opening to its
  // close (its reward-video panel included). He stands out of everyone's
  // sight in there: nobody shoots or strikes at him.
  static bool HeroInside() { return static_cast<bool>(open_); }
  bool IsGun(int item) const { return item >= 0 && item < kGunCount; }

 private:
  void ShowItem();
  void ShowBuyState();
  void ResetPositions();
  void ShowBalance();
  void Click();
  kits::WeaponController* Weapons() const;
  kits::TouchController* Touch() const;
  int Price(int item) const;

  int index = 0;
  static inline engine::Ref<Store> open_;
};
