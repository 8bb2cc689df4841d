// The "Menu" scene as the player meets it: its real panels, clicked by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/FlowScenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Quality.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/ObjectSelection.h"
#include "game/missions/LevelSelection.h"
#include "game/ui/DailyRewardPanel.h"
#include "game/ui/MainMenu.h"
#include "kits/ads/AdsService.h"
#include "tests/support/GroupingStore.h"
#include "tests/support/UiFixture.h"

namespace {

using economy::StoreCategory;
using kits::ShowResult;
// Drives the built menu by button name and checks three things: the saved profile, the static game
// state and the panels on show. Most tests write the profile first and then call Open, so the menu
// starts from those values. The fixture adds an ads service whose video stays pending until
// EndVideo completes it with a chosen result, and while it shows the UI is modal. Clicks therefore
// land only before or after a break.
const Data& D = Data::Instance;

class MenuSceneTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Application::SetInternetReachable(true);
    // The engine owns the service; the fixture keeps only a plain pointer to it.
    ads = &engine().AddService(std::make_unique<kits::AdsService>());
    // The lambda copies the pointer, not the fixture, and is asked for the current state, so the
    // overlay follows each break without further calls.
    ui().SetModalOverlay([a = ads] { return a->showing(); });
  }
  void TearDown() override {
    // Reachability and volume are static, so a test that changed them would pass the change on to
    // the next one.
    engine::Application::SetInternetReachable(true);
    engine::AudioListener::SetVolume(1.f);
    UiFixture::TearDown();
  }
  void Open() {
    LoadScene(&content::BuildMenu);
    Step(2);
  }
  bool Click(const char* name) { return ClickButton(name); }
  bool Visible(const char* name) {
    // A missing object counts as not visible, so an expectation of false also passes when the name
    // is misspelled.
    auto* o = testing_support::FindAnyObject(scene(), name);
    return o && o->activeInHierarchy();
  }
  ObjectSelection& Store() { return *ObjectSelection::Instance; }
  std::string PriceText() { return Store().g_priceText->text; }
  void OpenStore() {
    ASSERT_TRUE(Click("BtnStore"));
    Step();
  }
  // A video watched to its end, skipped or failed by the network.
  void EndVideo(ShowResult result) {
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(ads->showing());
    ads->CompletePending(result);
    Step();
  }
  kits::AdsService* ads = nullptr;
};

TEST_F(MenuSceneTest, FreshProfileShowsItemZeroSelectedInEveryTab) {
  Open();
  OpenStore();
  // The car tab comes round a second time to show that visiting the other tabs did not disturb it.
  for (const char* tab : {"btnCar", "btnGuns", "btnCharacter", "btnCar"}) {
    ASSERT_TRUE(Click(tab)) << tab;
    EXPECT_EQ(PriceText(), "Selected") << tab;
    EXPECT_EQ(Store().shownItem(), 0) << tab;
    EXPECT_FALSE(Visible("buyPannel")) << tab;
  }
}

TEST_F(MenuSceneTest, BuyingWithCoinsAndEquippingInOneTab) {
  struct Case {
    int coinsOverPrice;
    bool owned;
    bool errorShown;
  };
  // At a price of 400 the balances are 400, 399 and 425: the exact price is enough, one coin less
  // is refused, and a surplus of 25 stays.
  for (const Case c : {Case{0, true, false}, Case{-1, false, true}, Case{25, true, false}}) {
    // A new in-memory profile for each case, or the gun bought in the first would already be owned
    // in the third.
    engine::Prefs::UseMemory();
    const int price = 400;  // the revolver
    D.SetCoins(price + c.coinsOverPrice);
    Open();
    OpenStore();
    Click("btnGuns");
    Click("Gun1");
    EXPECT_EQ(PriceText(), std::to_string(price));
    Click("btnBuy");
    const auto owned = D.GetPurchaseGunsList();
    EXPECT_EQ(std::find(owned.begin(), owned.end(), 1) != owned.end(), c.owned) << c.coinsOverPrice;
    EXPECT_EQ(Visible("errorPannel"), c.errorShown);
    // A sale leaves only the surplus, such as 25 from 425; a refusal leaves all 399.
    EXPECT_EQ(D.GetCoins(), c.owned ? c.coinsOverPrice : price + c.coinsOverPrice) << "the balance";
    EXPECT_EQ(GlobalConstant::money, D.GetCoins());
    // After a refusal there is no gun to equip, so the remaining checks apply only to a sale.
    if (!c.owned) continue;
    EXPECT_EQ(PriceText(), "Unlocked");
    EXPECT_EQ(D.GetSelectedGun(), 0) << "buying does not equip";
    ASSERT_TRUE(Click("btnEquip"));
    EXPECT_EQ(PriceText(), "Selected");
    EXPECT_EQ(D.GetSelectedGun(), 1);
    EXPECT_EQ(D.GetSelectedVehicle(), 0) << "the other tabs keep their items";
    EXPECT_EQ(D.GetSelectedCharacter(), 0);
  }
}

TEST_F(MenuSceneTest, APurchaseSpendsTheCoinsAndGainsTheItemInOneWrite) {
  auto store = std::make_unique<testing_support::GroupingStore>();
  // The reference is taken before the pointer is moved into Prefs. The move hands over ownership
  // but leaves the object where it is, so the test can still question it.
  testing_support::GroupingStore& groups = *store;
  engine::Prefs::Use(std::move(store));
  D.SetCoins(1000);
  Open();
  OpenStore();
  Click("btnGuns");
  Click("Gun1");
  Click("btnBuy");
  EXPECT_EQ(D.GetCoins(), 600);
  EXPECT_TRUE(groups.Together({"coins", "PurchasedGuns"})) << "never the price without the gun";
}

TEST_F(MenuSceneTest, AVideoItemUnlocksOnTheThirdFinishedVideoForTheItemAskedFor) {
  Open();
  OpenStore();
  Click("btnCharacter");
  Click("Character1");  // three videos
  // Two of these four finish, so the count stands at 2 of the 3 needed, one short of the unlock.
  const ShowResult results[] = {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed,
                                ShowResult::Finished};
  for (ShowResult r : results) {
    ASSERT_TRUE(Click("btnWatchVideo"));
    EndVideo(r);
  }
  EXPECT_EQ(D.GetTotalWatchVideoCharacter(1), 2) << "skipped and failed videos do not count";
  // The third video is asked for character 1, but the player browses the
  // cars while it plays: the unlock still goes to character 1.
  ASSERT_TRUE(Click("btnWatchVideo"));
  // (the break is modal: the switch goes through the store itself)
  Store().BtnClick("btnCar");
  Store().VehicleSelectBtn(2);
  EndVideo(ShowResult::Finished);
  const auto characters = D.GetPurchaseCharacterList();
  EXPECT_NE(std::find(characters.begin(), characters.end(), 1), characters.end());
  EXPECT_EQ(D.GetPurchaseVehicleList(), std::vector<int>{0});
  // The car selected during the break must not be credited with the video either.
  EXPECT_EQ(D.GetTotalWatchVideoVehicle(2), 0);
}

TEST_F(MenuSceneTest, OfflineStoreVideoShowsTheErrorAndNoBreak) {
  Open();
  OpenStore();
  Click("Car1");
  engine::Application::SetInternetReachable(false);
  Click("btnWatchVideo");
  EXPECT_TRUE(Visible("errorPannel"));
  EXPECT_FALSE(ads->showing());
}

TEST_F(MenuSceneTest, LevelPanelsOpenTheLevelsTheProfileUnlocked) {
  struct Case {
    int unlocked;
    int open;
  };
  // The stored number is the highest level opened, counted from 0: 0 opens one level and 3 opens
  // levels 0 to 3. A stored 8 still opens just the eight that exist.
  for (const Case c : {Case{0, 1}, Case{3, 4}, Case{8, 8}}) {
    engine::Prefs::UseMemory();
    D.SetUnlockLevelModeChase(c.unlocked);
    Open();
    Click("btnPlay");
    Click("BtnChaseMode");
    ASSERT_TRUE(Visible("ChaseLevels"));
    int open = 0;
    for (int i = 0; i < 8; ++i) {
      const std::string n = std::to_string(i);
      const bool button = Visible(("Level" + n).c_str());
      // Exactly one of the two may show, so both hidden fails as well as both visible.
      EXPECT_NE(button, Visible(("Lock" + n).c_str())) << "level " << i << ": button or lock, never both";
      open += button;
    }
    EXPECT_EQ(open, c.open) << "unlocked " << c.unlocked;
    Step();
    EXPECT_EQ(LevelSelection::totalChaseLevel, 7);
    EXPECT_EQ(GlobalConstant::Mode, 1);
  }
}

TEST_F(MenuSceneTest, EraseKeepsEverythingButTheFourKeys) {
  D.SetCoins(900);
  D.SetGuns(2);
  D.SetPurchasedItemList({0, 3});
  D.SetAmmo(40);
  D.SetSelectedVehicle(1);
  D.SetUnlockLevelModeChase(4);
  D.SetQuailty(1);
  Open();
  Click("btnSetting");
  Click("btnResetData");
  ASSERT_TRUE(Click("btnYes"));
  // The test asks for the key itself, because a getter could return a default and hide whether the
  // entry was erased.
  for (const char* key : {"coins", "Guns", "PurchasedItem", "Ammo"})
    EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
  EXPECT_EQ(D.GetSelectedVehicle(), 1);
  EXPECT_EQ(D.GetUnlockLevelModeChase(), 4);
  EXPECT_EQ(D.GetQuailty(), 1);
  EXPECT_TRUE(Visible("selectionPannel"));
  EXPECT_EQ(MainMenu::Instance->OpenPanelName(), "selectionPannel");
}

TEST_F(MenuSceneTest, GetCoinsPaysFiftyOnlyForAFinishedVideo) {
  Open();
  for (ShowResult r : {ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}) {
    ASSERT_TRUE(Click("btnGetCoins"));
    EndVideo(r);
  }
  // Three videos were asked for and the total is one payment, so the skipped and failed ones added
  // nothing.
  EXPECT_EQ(D.GetCoins(), 50);
  EXPECT_EQ(MainMenu::Instance->moneyText->text, "50");
}

TEST_F(MenuSceneTest, TheBreakIsModalAndKeepsTheSliderFromUnsilencingIt) {
  Open();
  Click("btnSetting");
  MainMenu::Instance->soundBar->SetValue(0.7f);
  Step();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
  // The front end silences the game for a break, as the program does.
  ads->onSilence = [](bool silenced) { engine::AudioListener::SetVolume(silenced ? 0.f : 0.7f); };
  // Called directly rather than through a button, since the settings panel is the one open here.
  MainMenu::Instance->GetCoins();
  Step();
  ASSERT_TRUE(ads->showing());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
  Click("LowQuality");
  // The key has not been written so far in this test, so its absence proves that the click did not
  // get through.
  EXPECT_FALSE(engine::Prefs::HasKey("qualitySetting")) << "nothing under the break can be clicked";
  EndVideo(ShowResult::Skipped);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
  ASSERT_TRUE(Click("LowQuality"));
  EXPECT_EQ(D.GetQuailty(), 0);
  EXPECT_TRUE(engine::Prefs::HasKey("qualitySetting"));
}

TEST_F(MenuSceneTest, StoredQualityIsAppliedAndOutOfRangeReadsAsLow) {
  // Levels 2 and 1 are applied as stored, while 7 and -3 lie outside the range and both fall back
  // to 0.
  for (const auto& [stored, applied] :
       {std::pair{2, 2}, std::pair{1, 1}, std::pair{7, 0}, std::pair{-3, 0}}) {
    D.SetQuailty(stored);
    Open();
    EXPECT_EQ(engine::Quality::level(), applied) << stored;
    EXPECT_EQ(MainMenu::Instance->qualityLevelInForce(), applied);
    EXPECT_TRUE(testing_support::FindAnyObject(scene(), "Tick") != nullptr);
  }
}

TEST_F(MenuSceneTest, StoreBackReturnsWhereTheStoreWasOpened) {
  Open();
  OpenStore();
  ASSERT_TRUE(Click("BtnStoreback"));
  EXPECT_EQ(MainMenu::Instance->OpenPanelName(), "mainMenu");
  Click("btnPlay");
  Click("BtnShootMode");
  // Every level panel has a store button of that name: click the one showing.
  PlayInput("0 button BtnStore");
  Step(3);
  EXPECT_EQ(MainMenu::Instance->OpenPanelName(), "storePannel");
  ASSERT_TRUE(Click("BtnStoreback"));
  // The way back depends on where the store was opened: first the main menu, now the shooting
  // levels.
  EXPECT_EQ(MainMenu::Instance->OpenPanelName(), "ShootingLevels");
}

TEST_F(MenuSceneTest, LevelStartsRecordTheChoiceAndOpenTheirLoadingScreen) {
  struct Case {
    std::vector<const char*> buttons;  // clicked in turn, as a player would
    int modeBefore;
    const char* scene;
    int mode, level, vehicleType;
  };
  const Case cases[] = {
      {{"PlayPrevious"}, 3, "Replay", 3, 0, 0},
      {{"btnPlay", "BtOpenWorldMode"}, 3, "Replay", 6, 0, 0},
      {{"btnPlay", "BtnRaceMode"}, 0, "LoadingScene", 4, 0, 0},
      {{"btnPlay", "BtnDriveMode", "Vehicle2"}, 0, "LoadingScene", 2, 0, 2},
      {{"btnPlay", "BtnStuntMode", "Level0"}, 0, "LoadingScene", 7, 0, 0},
  };
  // Stand-ins for the loading screens, so a load only records where it went.
  engine().scenes().Register("Replay", 2, [](engine::Scene&) {});
  // Registered under the names the menu loads, with empty builders, so no loading screen can run
  // on and replace the scene being checked.
  engine().scenes().Register("LoadingScene", 5, [](engine::Scene&) {});
  for (const Case& c : cases) {
    // Reset comes before Open and the starting mode is set after it, so each case clicks with
    // exactly the mode in its row.
    GlobalConstant::Reset();
    Open();
    GlobalConstant::Mode = c.modeBefore;
    // Script times are game time: start each script from now.
    std::string script;
    // Clicks are 0.4 s apart, the first after 0.1 s; three buttons fall at 0.1, 0.5 and 0.9 s from
    // now.
    for (size_t i = 0; i < c.buttons.size(); ++i)
      script +=
          std::to_string(engine::Time::time() + 0.1f + 0.4f * float(i)) + " button " + c.buttons[i] + "\n";
    PlayInput(script);
    // With three buttons this runs 1.7 s, which is 0.8 s past the last click; that margin is the
    // same for any number of buttons and leaves time for the load.
    StepSeconds(0.5f + 0.4f * float(c.buttons.size()));
    EXPECT_EQ(scene().name(), c.scene) << script;
    EXPECT_EQ(GlobalConstant::Mode, c.mode) << script;
    EXPECT_EQ(GlobalConstant::currentLevel, c.level) << script;
    EXPECT_EQ(GlobalConstant::vehicleType, c.vehicleType) << script;
  }
}

TEST_F(MenuSceneTest, TheDailyRewardPaysOncePerDayIntoTheBalance) {
  // Time stands still unless the test moves t, so the result does not depend on the real date.
  struct FixedClock : kits::Clock {
    int64_t t = 1'700'000'000;
    int64_t now() const override { return t; }
  } clock;
  LoadScene([&](engine::Scene& s) {
    content::BuildMenu(s);
    // The clock is swapped in while the scene is being built, before the first step lets the panel
    // run on another one.
    s.FindObjectOfType<DailyRewardPanel>(true)->clock = &clock;
  });
  Step(2);
  ASSERT_TRUE(Click("btnDailyReward"));
  ASSERT_TRUE(Click("btnClaimReward"));
  EXPECT_EQ(D.GetCoins(), 100);
  EXPECT_EQ(GlobalConstant::money, 100);
  Step();
  EXPECT_EQ(MainMenu::Instance->moneyText->text, "100");
  EXPECT_FALSE(Visible("btnClaimReward")) << "one claim a day";
  // Exactly one day later the claim opens again.
  clock.t += kits::DailyRewardCalendar::kDaySeconds;
  Step();
  ASSERT_TRUE(Click("btnClaimReward"));
  // The second day pays 150 on top of the first 100.
  EXPECT_EQ(D.GetCoins(), 250);
}

// The day-7 car is one of the menu's cars (the panel names it from that
// list), so it must land in the list the menu's vehicle store reads, beside
// the car every profile owns from the start.
TEST_F(MenuSceneTest, TheDaySevenCarLandsInTheVehicleStoresOwnedList) {
  struct FixedClock : kits::Clock {
    int64_t now() const override { return 1'700'000'000; }
  } clock;
  // Six rewards are recorded as taken, so the next claim is the seventh.
  engine::Prefs::SetInt(kits::DailyRewardCalendar::kLastRewardKey, 6);
  // This lies 100,000,000 seconds before the fixed clock, far more than a day, so a claim is due.
  engine::Prefs::SetString(kits::DailyRewardCalendar::kLastRewardTimeKey, "1600000000");
  LoadScene([&](engine::Scene& s) {
    content::BuildMenu(s);
    s.FindObjectOfType<DailyRewardPanel>(true)->clock = &clock;
  });
  Step(2);
  ASSERT_TRUE(Click("btnDailyReward"));
  ASSERT_TRUE(Click("btnClaimReward"));
  // Car 0 is the one owned from the start and 1 is the reward; the exact list also rules out a
  // duplicate or a lost entry.
  EXPECT_EQ(D.GetPurchaseVehicleList(), (std::vector<int>{0, 1}));
}

}  // namespace
