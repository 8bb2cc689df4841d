// The gun shop sells each gun once and packs again and again, each sale
// one write with its price; browsing stops at both ends; reopening starts
// at item 0; a pack never switches the fire control on.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/Store.h"
#include "kits/touch/TouchController.h"
#include "kits/weapons/WeaponController.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::SceneObject;

// Opens a shop, browses to an item with ShowItem and buys it, then checks the profile, the
// ammunition, the weapon list and the touch control. SetUp fills parallel lists with one entry per
// item, so the same index reaches an item, its rest, picture, name and price. The pointers to
// scene objects hold for the whole test, because no test here loads another scene.
class GunShopTest : public testing_support::SceneFixture {
 protected:
  Store* store = nullptr;
  kits::WeaponController* weapons = nullptr;
  kits::TouchController* touch = nullptr;
  SceneObject *buy = nullptr, *pricePanel = nullptr, *error = nullptr, *mainCamera = nullptr,
              *shopCamera = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([&](engine::Scene& s) {
      auto& hero = s.CreateObject("Hero");
      weapons = &hero.AddComponent<kits::WeaponController>();
      auto& controls = s.CreateObject("Touch");
      touch = &controls.AddComponent<kits::TouchController>();
      // The zones must exist before one is switched, so the list is sized first. The fire control
      // starts off, which lets a test see a gun purchase turn it on.
      touch->zones.resize(3);
      touch->SetZoneOn(Store::kFireControlZone, false);
      auto& shop = s.CreateObject("Shop");
      store = &shop.AddComponent<Store>();
      for (int i = 0; i < Store::kItemCount; ++i) {
        auto& item = s.CreateObject("Item");
        store->Items.emplace_back(item);
        store->ItemsPos.push_back({engine::vec3(float(i), 0, 0), engine::quat(1, 0, 0, 0)});
        store->sprit_Detail.push_back(std::make_shared<engine::render::Texture>(1, 1));
        store->ItemName.push_back("item " + std::to_string(i));
        store->price.push_back(100 * (i + 1));
      }
      auto panel = [&](const char* name) { return &s.CreateObject(name); };
      buy = panel("buyButton"), pricePanel = panel("pricePannel"), error = panel("errorPannel");
      mainCamera = panel("Main Camera"), shopCamera = panel("Weapon Camera");
      store->buyButton = *buy, store->pricePannel = *pricePanel, store->errorPannel = *error;
      store->MainCamera = *mainCamera, store->weaponCamera = *shopCamera;
      store->imageDetail = s.CreateObject("Picture").AddComponent<engine::ui::Image>();
      store->priceText = s.CreateObject("Price").AddComponent<engine::ui::Text>();
      store->weaponController = *weapons;
      store->touchControl = *touch;
      error->SetActive(false);
    });
    Step();
    // Set after the first frame, so nothing a component does at start-up can replace it.
    GlobalConstant::ammoCount = 20;
  }

  void ShowItem(int item) {
    // Browsing starts from item 0 and nextButton moves one item at a time, so item must lie below
    // kItemCount; beyond that the last item would be shown.
    store->GunsResetPostion();
    for (int i = 0; i < item; ++i) store->nextButton();
  }
};

TEST_F(GunShopTest, BuysChargeThePriceAndDeliverOnce) {
  struct Case {
    const char* what;
    int item, coins, presses;
    // Gun 2 costs 300 and lifts the ammunition from 20 to 70. Pack 7 costs 800 and brings 1000, so
    // two leave 2000 - 1600 = 400 coins and 2020 cartridges. Pack 5 costs 600, so after one sale
    // the 300 left cannot pay for a second.
    int coinsAfter, ammoAfter;
    std::vector<int> ownedAfter;
    bool errorShown, fireControlOn;
  };
  // Item i costs 100 * (i + 1).
  const Case cases[] = {
      {"gun 2 at exactly its price", 2, 300, 1, 0, 70, {0, 2}, false, true},
      {"gun 2 one coin short", 2, 299, 1, 299, 20, {0}, true, false},
      {"an owned gun is never paid twice", 2, 600, 2, 300, 70, {0, 2}, false, true},
      {"pack 7 twice: 2000 cartridges, two prices", 7, 2000, 2, 400, 2020, {0}, false, false},
      {"pack 5 with nothing left for the second", 5, 900, 2, 300, 120, {0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets what an earlier row bought, so ownership begins again with gun 0 alone.
    engine::Prefs::DeleteAll();
    GlobalConstant::ammoCount = 20;
    touch->SetZoneOn(Store::kFireControlZone, false);
    error->SetActive(false);
    Data::Instance.SetCoins(c.coins);
    ShowItem(c.item);
    for (int i = 0; i < c.presses; ++i) store->Buy();
    EXPECT_EQ(Data::Instance.GetCoins(), c.coinsAfter);
    EXPECT_EQ(GlobalConstant::ammoCount, c.ammoAfter);
    // A count still at 20 means that nothing was sold: that 20 was never stored, so the profile
    // reads 0.
    EXPECT_EQ(Data::Instance.getAmmo(), c.ammoAfter == 20 ? 0 : c.ammoAfter) << "stored with the purchase";
    EXPECT_EQ(Data::Instance.GetPurchaseGunsList(), c.ownedAfter);
    EXPECT_EQ(error->activeSelf(), c.errorShown);
    EXPECT_EQ(touch->zone(Store::kFireControlZone)->visible(), c.fireControlOn);
  }
}

TEST_F(GunShopTest, ABoughtGunGoesOnTheListButTheFirstOwnedIsInHand) {
  Data::Instance.SetCoins(300);
  ShowItem(2);
  // The button has to be up before the sale, or finding it down afterwards would prove nothing.
  ASSERT_TRUE(buy->activeSelf());
  store->Buy();
  EXPECT_EQ(Data::Instance.GetGuns(), 2);
  EXPECT_EQ(weapons->ownedGuns, (std::vector<int>{0, 2}));
  EXPECT_EQ(weapons->currentGun(), 0);
  EXPECT_FALSE(buy->activeSelf());
  EXPECT_FALSE(pricePanel->activeSelf());
}

TEST_F(GunShopTest, BrowsingStopsAtBothEndsAndReopeningStartsAtItemZero) {
  store->GunsResetPostion();
  EXPECT_FALSE(mainCamera->activeSelf());
  EXPECT_TRUE(shopCamera->activeSelf());
  store->PreviousButton();
  EXPECT_EQ(store->shownItem(), 0);
  // More presses than there are items, so an index that did not stop would run past the lists.
  for (int i = 0; i < Store::kItemCount + 3; ++i) store->nextButton();
  EXPECT_EQ(store->shownItem(), Store::kItemCount - 1);
  EXPECT_EQ(store->imageDetail->sprite, store->sprit_Detail.back());
  // The shown item glides away from its rest; the others are at theirs.
  store->Close();
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_FALSE(shopCamera->activeSelf());
  EXPECT_EQ(store->Items.back()->transform().position(), store->ItemsPos.back().position);
  store->GunsResetPostion();
  EXPECT_EQ(store->shownItem(), 0);
  EXPECT_EQ(store->imageDetail->sprite, store->sprit_Detail.front());
}

TEST_F(GunShopTest, AGunOwnedFromTheMenuIsNotForSale) {
  // The list changes after the shop has started, so the offer has to come from ownership at the
  // time the item is shown.
  Data::Instance.SetPurchaseGunsList({0, 3});
  ShowItem(3);
  EXPECT_FALSE(buy->activeSelf());
  store->nextButton();  // a pack is always for sale
  EXPECT_TRUE(buy->activeSelf());
  // Item 4 follows gun 3 and costs 100 * 5.
  EXPECT_EQ(store->priceText->text, "500");
}

}  // namespace
