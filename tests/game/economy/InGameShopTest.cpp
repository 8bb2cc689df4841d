// The in-game store's refills by health and balance, its packs paid from
// the balance as it stands, and the showroom buy point, which never sells
// a car twice.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CarStoreManager.h"
#include "game/economy/GamePlayStore.h"
#include "game/ui/GameUI.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::SceneObject;
using engine::vec3;

// Presses the store's buttons by name or pack index and compares health, balance, ammunition and
// notices. GlobalConstant and Data::Instance are shared state outside the scene, so a test sets
// the values it depends on before it presses. The second fixture, below, does the same for a car's
// buy point, where paying, listing the car and opening it must go together.
class GamePlayStoreTest : public testing_support::SceneFixture {
 protected:
  GamePlayStore* store = nullptr;
  SceneObject *bought = nullptr, *tooPoor = nullptr, *highEnough = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([&](engine::Scene& s) {
      auto& panel = s.CreateObject("gameplayStore");
      store = &panel.AddComponent<GamePlayStore>();
      store->priceItem = {100, 250};
      // The two lists run in parallel: pack 1 costs 250 and holds 150 cartridges.
      store->itemStrength = {50, 150};
      bought = &s.CreateObject("purchaseMsg");
      tooPoor = &s.CreateObject("notEnoghMoneyPannel");
      highEnough = &s.CreateObject("playerHeatlhNofiy");
      store->purchaseMsg = *bought, store->notEnoghMoneyPannel = *tooPoor,
      store->playerHeatlhNofiy = *highEnough;
      store->moneyText = s.CreateObject("moneyText").AddComponent<engine::ui::Text>();
    });
    Step();
  }
  // SetUp leaves the notices active, so they are hidden before a press to make sure that one found
  // showing came from that press.
  void HideNotices() {
    for (SceneObject* o : {bought, tooPoor, highEnough}) o->SetActive(false);
  }
};

TEST_F(GamePlayStoreTest, RefillsByHealthAndBalance) {
  struct Case {
    float health;
    int coins;
    const char* button;
    bool gameOver;
    // Quater fills up to 25 for 500, Half up to 50 for 900 and Full up to 100 for 1500. A level
    // already reached is refused with a notice and costs nothing: health 30 is past 25, so Quater
    // leaves the 2000 coins alone.
    float healthAfter;
    int coinsAfter;
    const char* notice;  // the one notice shown, or ""
  };
  const Case cases[] = {
      {20, 500, "Quater", false, 25, 0, "purchaseMsg"},
      {20, 499, "Quater", false, 20, 499, "notEnoghMoneyPannel"},
      {30, 2000, "Quater", false, 30, 2000, "playerHeatlhNofiy"},
      {30, 2000, "Half", false, 50, 1100, "purchaseMsg"},
      {50, 2000, "Half", false, 50, 2000, "playerHeatlhNofiy"},
      {99, 1500, "Full", false, 100, 0, "purchaseMsg"},
      {100, 5000, "Full", false, 100, 5000, "playerHeatlhNofiy"},
      {100, 10, "btnHealth", false, 100, 10, "playerHeatlhNofiy"},
      {60, 10, "btnHealth", false, 100, -40, "purchaseMsg"},
      {20, 5000, "Double", false, 20, 5000, ""},
      // Past helping: a dead hero, or a level already lost.
      {0, 5000, "Full", false, 0, 5000, ""},
      {0, 5000, "btnHealth", false, 0, 5000, ""},
      {40, 5000, "Full", true, 40, 5000, ""},
      {40, 5000, "btnHealth", true, 40, 5000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at health " + std::to_string(c.health) + ", " +
                 std::to_string(c.coins) + " coins" + (c.gameOver ? ", game over" : ""));
    HideNotices();
    GlobalConstant::playerHealth = c.health;
    GlobalConstant::isGameOver = c.gameOver;
    Data::Instance.SetCoins(c.coins);
    if (std::string(c.button) == "btnHealth")
      store->BtnClick(c.button);
    else
      store->HealthitemBtnClick(c.button);
    EXPECT_EQ(GlobalConstant::playerHealth, c.healthAfter);
    EXPECT_EQ(Data::Instance.GetCoins(), c.coinsAfter);
    // Checking the three together also proves that no second notice is up.
    for (SceneObject* o : {bought, tooPoor, highEnough})
      EXPECT_EQ(o->activeSelf(), o->name() == c.notice) << o->name();
  }
}

TEST_F(GamePlayStoreTest, APackIsPaidFromTheBalanceAsItStandsAndStoredWithIt) {
  Data::Instance.SetCoins(100);
  GlobalConstant::ammoCount = 20;
  // Coins picked up in the world after the store first looked.
  Data::Instance.SetCoins(Data::Instance.GetCoins() + 300);
  HideNotices();
  // The balance is 400 by now, so pack 1 leaves 150 and takes the ammunition from 20 to 170. A
  // price checked against the earlier 100 would have been refused.
  store->itemBtnClick(1);
  EXPECT_EQ(Data::Instance.GetCoins(), 150);
  EXPECT_EQ(GlobalConstant::money, 150);
  EXPECT_EQ(GlobalConstant::ammoCount, 170);
  EXPECT_EQ(Data::Instance.getAmmo(), 170);
  EXPECT_EQ(store->moneyText->text, "150");
  EXPECT_TRUE(bought->activeSelf());
  HideNotices();
  // 150 coins no longer cover 250, so the second press is refused and the ammunition stays at 170.
  store->itemBtnClick(1);
  EXPECT_TRUE(tooPoor->activeSelf());
  EXPECT_EQ(GlobalConstant::ammoCount, 170);
}

TEST_F(GamePlayStoreTest, OpeningPausesAndClosingResumes) {
  store->BtnClick("btnInGamePannel");
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_TRUE(GlobalConstant::isPause);
  store->BtnClick("btnCancel");
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(GlobalConstant::isPause);
}

// Sets up one buy point that sells car 1 for 400 coins. The closed state is a visible stand and an
// inactive handle; ExpectOpen checks that both, and the point itself, have changed over together.
class CarStoreManagerTest : public testing_support::SceneFixture {
 protected:
  CarStoreManager* point = nullptr;
  SceneObject *handle = nullptr, *stand = nullptr, *button = nullptr;
  engine::ui::Text* hudCoins = nullptr;

  void Build(int coins, std::vector<int> owned) {
    // The profile is filled before the scene loads, because a car that is already owned has to be
    // open from the start.
    Data::Instance.SetCoins(coins);
    Data::Instance.SetPurchasedCarList(owned);
    LoadScene([&](engine::Scene& s) {
      auto& canvas = s.CreateObject("HUD");
      auto& hud = canvas.AddComponent<GameUI>();
      hudCoins = &s.CreateObject("money", &canvas.transform()).AddComponent<engine::ui::Text>();
      hud.panels.money = *hudCoins;
      auto& o = s.CreateObject("Buy Point");
      auto& trigger = o.AddComponent<engine::BoxCollider>();
      trigger.SetTrigger(true);
      trigger.size = vec3(4);
      point = &o.AddComponent<CarStoreManager>();
      point->price = 400;
      point->carNum = 1;
      point->gameUI = hud;
      handle = &s.CreateObject("HandleTrigger");
      handle->SetActive(false);
      stand = &s.CreateObject("Stand");
      button = &s.CreateObject("btnBuy");
      button->SetActive(false);
      point->triggerHandler = *handle, point->standHardle = *stand, point->btnBuy = *button;
      point->priceText = s.CreateObject("priceText").AddComponent<engine::ui::Text>();
    });
    Step();
  }
  void ExpectOpen(bool open) {
    EXPECT_EQ(handle->activeSelf(), open);
    EXPECT_EQ(stand->activeSelf(), !open);
    EXPECT_EQ(point->object().activeSelf(), !open);
  }
};

TEST_F(CarStoreManagerTest, BuyingAtExactlyThePriceOpensTheCar) {
  Build(400, {});
  ExpectOpen(false);
  point->Buy();
  EXPECT_EQ(Data::Instance.GetCoins(), 0);
  EXPECT_EQ(hudCoins->text, "0");
  EXPECT_EQ(Data::Instance.GetPurchaseCarList(), std::vector<int>{1});
  ExpectOpen(true);
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(CarStoreManagerTest, OneCoinShortChangesNothing) {
  Build(399, {});
  point->Buy();
  EXPECT_EQ(Data::Instance.GetCoins(), 399);
  EXPECT_TRUE(Data::Instance.GetPurchaseCarList().empty());
  ExpectOpen(false);
}

TEST_F(CarStoreManagerTest, AnOwnedCarIsNeverPaidAgain) {
  // Owned when the scene starts: open at once.
  Build(1000, {1});
  ExpectOpen(true);
  // Owned after the start (a daily reward), then the button pressed.
  Build(1000, {});
  // Ownership changes without the point taking part, and 1000 coins would cover the price, so it
  // is the list that must stop the sale. The press still opens the car.
  Data::Instance.SetPurchasedCarList({1});
  point->Buy();
  EXPECT_EQ(Data::Instance.GetCoins(), 1000);
  EXPECT_EQ(Data::Instance.GetPurchaseCarList(), std::vector<int>{1});
  ExpectOpen(true);
}

TEST_F(CarStoreManagerTest, TheOfferShowsWhileThePlayerStandsThere) {
  Build(0, {});
  auto& hero = scene().CreateObject("Hero");
  hero.SetTag("Player");
  hero.transform().SetPosition(vec3(0, 0, -5));
  hero.AddComponent<engine::BoxCollider>().size = vec3(0.6f);
  auto& body = hero.AddComponent<engine::RigidBody>();
  body.useGravity = false;
  // A kinematic body goes where the test puts it and is not pushed about by the physics.
  body.isKinematic = true;
  // A frame outside the trigger comes first, so that the next move is an entry.
  Step();
  hero.transform().SetPosition(vec3(0, 0, 0));
  // A frame is shorter than a physics step, so several are run to make sure that the trigger has
  // noticed the move.
  Step(3);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(point->priceText->text, "400");
  hero.transform().SetPosition(vec3(0, 0, 20));
  Step(3);
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
