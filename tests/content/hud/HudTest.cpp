// The HUD as the gameplay scenes build it: overlays and what closing them
// gives back, stamina, the level end and its delays, unlocks, the next-level
// button, the ammunition across launches.
#include <string>
#include <vector>

#include "content/hud/HudBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/MoneyCounterAdd.h"
#include "game/missions/LevelSelection.h"
#include "game/ui/GameUI.h"
#include "kits/ads/ShowResult.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::Time;

// Build makes the scene and points hud at its HUD; a test changes shared flags or clicks buttons,
// steps frames, then reads the panels and the saved data back. A test that builds twice must use
// hud afresh, since the old pointer belongs to the scene before.
class HudTest : public testing_support::UiFixture {
 protected:
  GameUI* hud = nullptr;
  // Collects the menu loads asked for; a test clears it after Build when only later loads matter.
  std::vector<std::string> loads;

  void SetUp() override {
    UiFixture::SetUp();
    engine().scenes().Register("Menu", -1, [this](Scene&) { loads.push_back("Menu"); });
  }
  void TearDown() override {
    // Clock speed and volume are global, and a test that an ASSERT stops while a panel is open
    // would leave them frozen or silent.
    Time::SetTimeScale(1.f);
    engine::AudioListener::SetVolume(1.f);
    UiFixture::TearDown();
  }
  void Build(int mode) {
    // Set before the scene is built, because the HUD's start already depends on the mode: a
    // shooting level, for one, starts with its own ammunition.
    GlobalConstant::Mode = mode;
    LoadScene([&](Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      // Assigned inside the scene's builder and not after it, so when the game reloads the scene
      // by itself the builder runs again and hud follows to the new HUD.
      hud = &content::BuildHud(s, canvas);
    });
    Step();
  }
  // Gives "-" when no panel is open, which is what the tests compare with for plain play.
  std::string Panel() const { return hud->openPanelName(); }
};

TEST_F(HudTest, EachOverlayOpensByItsButtonAndItsCloseRestoresOnlyItsOwnRow) {
  struct Row {
    const char* open;
    const char* close;
    const char* panel;
    float scaleOpen;
    bool pauseOpen;
    float volumeOpen;
  };
  // Columns after the names are the clock speed, pause flag and volume expected while the panel is
  // open. Help sets the pause flag yet leaves the clock at 1, and only the pause panel silences
  // the sound.
  const Row rows[] = {
      {"btnPause", "btnResume", "pausePannel", 0, true, 0},
      {"btnHelp", "btnGotIt", "helpPannel", 1, true, 1},
      {"btnInGamePannel", "btnCloseStore", "gameplayStore", 0, true, 1},
      {"btnAchivementBtn", "btnAchivementClose", "AchivementPannel", 0, true, 1},
  };
  Build(GameMode::OpenWorld);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.open);
    ASSERT_TRUE(ClickButton(r.open));
    EXPECT_EQ(Panel(), r.panel);
    EXPECT_EQ(Time::timeScale(), r.scaleOpen);
    EXPECT_EQ(GlobalConstant::isPause, r.pauseOpen);
    EXPECT_EQ(engine::AudioListener::volume(), r.volumeOpen);
    EXPECT_FALSE(hud->panels.mainPannel->activeSelf());
    ASSERT_TRUE(ClickButton(r.close));
    // Everything must be back to plain play here, as the next row opens its panel from this state.
    EXPECT_EQ(Panel(), "-");
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(GlobalConstant::isPause);
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_TRUE(hud->panels.mainPannel->activeSelf());
  }
  // The big map pauses the game logically but the world runs on.
  hud->ShowBigMap(true);
  Step();
  EXPECT_EQ(Panel(), "bigMap");
  EXPECT_TRUE(GlobalConstant::isPause);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(hud->panels.miniMap->activeSelf());
  hud->ShowBigMap(false);
  EXPECT_TRUE(hud->panels.miniMap->activeSelf());
  EXPECT_FALSE(GlobalConstant::isPause);
  // Out of ammunition: frozen until "btnCancel".
  GlobalConstant::isAmmoOut = true;
  // A flag raises this panel, not a button, so a frame has to run before the HUD can answer it.
  Step();
  EXPECT_EQ(Panel(), "AmmoOutPannel");
  EXPECT_EQ(Time::timeScale(), 0.f);
  ASSERT_TRUE(ClickButton("btnCancel"));
  EXPECT_EQ(Panel(), "-");
  EXPECT_EQ(Time::timeScale(), 1.f);
  // An unknown name does nothing.
  hud->btnClick("btnNoSuchThing");
  EXPECT_EQ(Panel(), "-");
}

TEST_F(HudTest, EscapeAndThePadsBCloseWhatIsOpenButNeverAnEndPanel) {
  struct Row {
    const char* open;  // a button name, or "" for the out-of-ammunition panel
    const char* panel;
    const char* key;
  };
  const Row rows[] = {
      {"btnPause", "pausePannel", "Pad B"},
      {"btnHelp", "helpPannel", "Pad B"},
      {"btnInGamePannel", "gameplayStore", "Pad B"},
      {"btnInGamePannel", "gameplayStore", "Escape"},
      {"btnAchivementBtn", "AchivementPannel", "Pad B"},
      {"btnAchivementBtn", "AchivementPannel", "Escape"},
      {"btnBigMap", "bigMap", "Pad B"},
      {"", "AmmoOutPannel", "Escape"},
  };
  Build(GameMode::OpenWorld);
  // A panel wants the pointer, so the game plays it as a menu.
  engine::Input::SetSituation(engine::situation::kMenu);
  // One pass opens a panel, presses and releases the key, and expects running play again, so a
  // panel left open by one row would also upset the next.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.panel << " " << r.key);
    if (*r.open) {
      ASSERT_TRUE(ClickButton(r.open));
    } else {
      GlobalConstant::isAmmoOut = true;
      Step();
    }
    ASSERT_EQ(Panel(), r.panel);
    // Press and release get a frame apiece. Without the release the key would still be down in the
    // next row, and its press would not count as a new one.
    engine::Input::FeedKey(r.key, true);
    Step();
    engine::Input::FeedKey(r.key, false);
    Step();
    EXPECT_EQ(Panel(), "-");
    EXPECT_FALSE(GlobalConstant::isPause);
    EXPECT_EQ(Time::timeScale(), 1.f);
  }
  // The level's result stays on screen.
  GlobalConstant::isGameOver = true;
  // The end panel comes up only after a wait, so time has to pass before the keys are tried on it.
  StepSeconds(3.5f);
  ASSERT_EQ(Panel(), "gameOver");
  for (const char* key : {"Pad B", "Escape"}) {
    engine::Input::FeedKey(key, true);
    Step();
    engine::Input::FeedKey(key, false);
    Step();
  }
  EXPECT_EQ(Panel(), "gameOver");
  GlobalConstant::isGameOver = false;
}

TEST_F(HudTest, ThePausePanelListsTheKeysBoundNow) {
  // Builds a new scene on every call, so the second reading shows the binding made in between. If
  // the label is missing the text is empty, the search finds nothing and the check fails.
  auto controls = [&] {
    Build(GameMode::OpenWorld);
    engine::Transform* t = hud->panels.pausePannel->transform().Find("Card/Controls");
    return t ? t->object().GetComponent<engine::ui::Text>()->text : std::string();
  };
  EXPECT_NE(controls().find("X / Z   punch / kick"), std::string::npos);
  engine::Input::BindButton("Punch", {"G"});
  EXPECT_NE(controls().find("G / Z   punch / kick"), std::string::npos) << "a rebound key shows";
}

TEST_F(HudTest, EveryHudButtonIsWiredAndTheTutorialCardGoesForGood) {
  Build(GameMode::OpenWorld);
  int buttons = 0;
  // The true argument takes in inactive objects too, so the buttons inside closed panels are
  // checked as well.
  for (auto* b : scene().FindObjectsOfType<engine::ui::Button>(true)) {
    ++buttons;
    // Either kind of handler will do: a plain callback, or one that is given the button's name.
    EXPECT_TRUE(b->onClick || b->onClickName) << b->object().name();
  }
  // Keeps the test from passing on an empty or half-built HUD, where the loop would have little or
  // nothing to check.
  EXPECT_GE(buttons, 25);
  ASSERT_TRUE(ClickButton("btnToturail"));
  EXPECT_FALSE(hud->toturailImg->activeSelf());
  Build(GameMode::OpenWorld);
  EXPECT_FALSE(hud->toturailImg->activeSelf()) << "dismissed once, never shown again";
}

TEST_F(HudTest, StaminaDrainsPerFrameWhileSprintingButNotWhileFrozenAndRecoversInGameTime) {
  Build(GameMode::OpenWorld);
  ASSERT_EQ(hud->staminaBar->value(), 100.f);
  GlobalConstant::isFastRunnig = true;
  // The drain is 0.2 a frame: 100 frames take 20, from 100 down to 80.
  Step(100);
  EXPECT_NEAR(hud->staminaBar->value(), 80.f, 0.01f);
  EXPECT_NEAR(GlobalConstant::playerStamina, 80.2f, 0.01f);  // the copy is taken before this frame's drain
  // Paused while sprinting: the sprint flag is stale, the bar stays.
  Time::SetTimeScale(0.f);
  // Had the drain gone on, 300 frames at 0.2 would have taken 60 more and left 20.
  Step(300);
  EXPECT_NEAR(hud->staminaBar->value(), 80.f, 0.01f);
  // Frozen, the recovery does not come either; running again, it adds 10
  // every 5 s while the hero does not sprint.
  GlobalConstant::isFastRunnig = false;
  // Six seconds is longer than one recovery period, so a recovery running on real time would show
  // here as 90.
  StepSeconds(6);
  EXPECT_NEAR(hud->staminaBar->value(), 80.f, 0.01f);
  Time::SetTimeScale(1.f);
  // Two periods of 5 s bring 80 to 90 and then 100; the extra 0.05 s makes sure the second one has
  // fallen due.
  StepSeconds(10.05f);
  EXPECT_NEAR(hud->staminaBar->value(), 100.f, 0.01f);
  // Another recovery falls due in this time and would give 110 if the bar had no upper limit.
  StepSeconds(5);
  EXPECT_NEAR(hud->staminaBar->value(), 100.f, 0.01f) << "a full bar stays full";
}

TEST_F(HudTest, RankLabelsCarryTheirSuffix) {
  const std::pair<int, const char*> rows[] = {{1, "1st"}, {2, "2nd"},   {3, "3rd"},
                                              {4, "4th"}, {11, "11th"}, {21, "21th"}};
  for (const auto& [rank, text] : rows) EXPECT_EQ(GameUI::RankWithSuffix(rank), text);
  Build(GameMode::Racing);
  EXPECT_EQ(hud->RankText->text, "") << "no rank before the race has one";
  GlobalConstant::playerRank = 2;
  GlobalConstant::isWorngWay = true;
  Step();
  EXPECT_EQ(hud->RankText->text, "2nd");
  EXPECT_TRUE(hud->panels.wrongWayPannel->activeSelf());
  GlobalConstant::isWorngWay = false;
  GlobalConstant::isGameSuccess = true;
  // One frame after the success flag the rank is already on the end panel's label and the running
  // one is hidden, although the panel itself opens only seconds later.
  Step();
  EXPECT_FALSE(hud->panels.wrongWayPannel->activeSelf());
  EXPECT_EQ(hud->panels.playerPosition->text, "2nd");
  EXPECT_FALSE(hud->RankText->object().activeSelf());
}

TEST_F(HudTest, BothFlagsInOneFrameFailAndGameOverWaitsPerMode) {
  struct Row {
    int mode;
    float delay;
  };
  // The wait is checked from both sides, 0.1 s before and after it: at 0.9 and 1.1 s in shooting,
  // at 2.9 and 3.1 s in chase.
  for (const Row r : {Row{GameMode::Shooting, 1.f}, Row{GameMode::Chase, 3.f}}) {
    SCOPED_TRACE(r.mode);
    Build(r.mode);
    GlobalConstant::isGameOver = true;
    GlobalConstant::isGameSuccess = true;
    StepSeconds(r.delay - 0.1f);
    EXPECT_EQ(Panel(), "-");
    StepSeconds(0.2f);
    EXPECT_EQ(Panel(), "gameOver");
    // Success has a wait of about three seconds, so four more seconds would bring up its panel if
    // it were still pending behind the failure.
    StepSeconds(4.f);
    EXPECT_FALSE(hud->panels.gameSuccess->activeSelf()) << "the success after the failure is ignored";
    // Cleared before the next mode is built, or its HUD would start with a level end already
    // signalled.
    GlobalConstant::isGameOver = GlobalConstant::isGameSuccess = false;
  }
}

TEST_F(HudTest, SuccessPaysFiveHundredOnceCountedAndUnlocksOnlyTheHighestLevel) {
  struct Row {
    int mode;
    int level;
    int unlockedBefore;
    int unlockedAfter;
    bool next;  // the panel offers the next level
  };
  // Finishing the highest open level opens one more, as chase level 2 with 2 unlocked gives 3.
  // Replaying level 1 with 3 unlocked changes nothing, though the next level is still offered.
  // Racing and the mega ramp neither unlock nor offer one.
  const Row rows[] = {
      {GameMode::Chase, 2, 2, 3, true},    {GameMode::Chase, 1, 3, 3, true},
      {GameMode::Shooting, 7, 7, 8, true}, {GameMode::Stunt, 0, 0, 1, true},
      {GameMode::Racing, 0, 0, 0, false},  {GameMode::MegaRamp, 0, 0, 0, false},
  };
  auto unlocked = [](int mode) {
    switch (mode) {
      case GameMode::Chase:
        return Data::Instance.GetUnlockLevelModeChase();
      case GameMode::Shooting:
        return Data::Instance.GetUnlockLevelModeShoot();
      case GameMode::Stunt:
        return Data::Instance.GetUnlockLevelModeStunt();
      // Racing and the mega ramp both land here and are checked against the race count, which must
      // stay at 0.
      default:
        return Data::Instance.GetUnlockLevelModeRace();
    }
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << " level " << r.level);
    // Wipes what the row before saved. Its 500 coins and its unlock would otherwise count towards
    // this row.
    engine::Prefs::DeleteAll();
    Data::Instance.SetCoins(40);  // coins picked up earlier stay
    Data::Instance.SetUnlockLevelModeChase(r.mode == GameMode::Chase ? r.unlockedBefore : 0);
    Data::Instance.SetUnlockLevelModeShoot(r.mode == GameMode::Shooting ? r.unlockedBefore : 0);
    Data::Instance.SetUnlockLevelModeStunt(r.mode == GameMode::Stunt ? r.unlockedBefore : 0);
    GlobalConstant::currentLevel = r.level;
    Build(r.mode);
    GlobalConstant::isGameSuccess = true;
    // The success panel is due at three seconds, so it is looked for at 2.9 s and again at 3.1 s.
    StepSeconds(2.9f);
    EXPECT_EQ(Panel(), "-");
    StepSeconds(0.2f);
    EXPECT_EQ(Panel(), "gameSuccess");
    // The unlock is saved as soon as the panel opens, while the coins still stand at 40 and are
    // paid only when the count-up is done.
    EXPECT_EQ(unlocked(r.mode), r.unlockedAfter);
    EXPECT_FALSE(testing_support::FindAnyObject(scene(), "btnNext")->activeSelf()) << "hidden while counting";
    EXPECT_EQ(Data::Instance.GetCoins(), 40);
    // Time enough for the count-up to finish; the saved coins, the shared money value and the
    // label must then agree on 40 + 500 = 540.
    StepSeconds(2.f);
    EXPECT_EQ(testing_support::FindAnyObject(scene(), "btnNext")->activeSelf(), r.next);
    // These are the buttons the counter reveals when it is done. Where no next level is offered
    // btnNext stays hidden, so it must not be in this list there.
    for (const auto& shown : hud->moneyCounter->button) EXPECT_TRUE(shown->activeSelf()) << shown->name();
    EXPECT_EQ(Data::Instance.GetCoins(), 540);
    EXPECT_EQ(GlobalConstant::money, 540);
    EXPECT_EQ(hud->panels.money->text, "540");
    GlobalConstant::isGameSuccess = false;
  }
}

TEST_F(HudTest, TheStuntEndPaysUnderAFrozenClockUnlessALevelEndHasBegun) {
  Build(GameMode::Stunt);
  hud->GameEndStuntMode();
  Time::SetTimeScale(0.f);  // what the stunt end does right after
  // No game time passes in these 120 frames, so a wait on the scaled clock would never end and
  // neither panel nor coins would come.
  Step(120);
  EXPECT_EQ(Panel(), "gameSuccess");
  EXPECT_EQ(Data::Instance.GetCoins(), 500) << "the count-up waits in real time";
  EXPECT_EQ(Data::Instance.GetUnlockLevelModeStunt(), 1);

  // The second case starts with the clock running and no coins, so a wrongly paid reward would
  // show as 500.
  Time::SetTimeScale(1.f);
  Data::Instance.SetCoins(0);
  Build(GameMode::Stunt);
  GlobalConstant::isGameOver = true;
  // This frame lets the HUD take up the failure first. The stunt end called after it has to find a
  // level end under way and give up its reward.
  Step();
  hud->GameEndStuntMode();
  StepSeconds(5);
  EXPECT_EQ(Panel(), "gameOver");
  EXPECT_EQ(Data::Instance.GetCoins(), 0);
}

TEST_F(HudTest, NoSuccessIsPaidOnceTheShootingManIsDown) {
  Build(GameMode::Shooting);
  GlobalConstant::isGameSuccess = true;
  // The success has to be waiting already when it is cancelled, so the HUD gets a frame to see the
  // flag.
  Step();
  hud->CancelReward();  // he is hit inside the three seconds
  // Covers the three-second wait and the count-up after it, so neither the panel nor the coins can
  // still be on their way.
  StepSeconds(6);
  EXPECT_FALSE(hud->panels.gameSuccess->activeSelf());
  EXPECT_EQ(Data::Instance.GetCoins(), 0);
}

TEST_F(HudTest, NextGoesOnWithinTheModesLevelsAndToTheMenuPastThemOrWithoutCounts) {
  struct Row {
    int mode;
    int level;
    int bound;
    const char* scene;
    int levelAfter;
  };
  const Row rows[] = {
      {GameMode::Chase, 0, 0, "Menu", 0},     // the level panels have not published a count
      {GameMode::Chase, 3, 7, "reload", 4},   // the next chase level, in this same scene
      {GameMode::Shooting, 7, 7, "Menu", 7},  // past the last level
      {GameMode::Racing, 0, 5, "", 0},        // no next level in racing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << " level " << r.level);
    // The three modes with levels share the row's bound, so a row works whichever of them it
    // names.
    LevelSelection::totalChaseLevel = LevelSelection::totalShootingLevel = LevelSelection::totalStuntLevel =
        r.bound;
    GlobalConstant::currentLevel = r.level;
    Build(r.mode);
    // Drops whatever was noted up to here, leaving only loads that the button causes.
    loads.clear();
    // Kept only to compare addresses. After a reload the old HUD is gone, so this pointer must not
    // be followed.
    const GameUI* before = hud;
    const std::string sceneName = scene().name();
    // Sent by name straight to the HUD, because no level has ended here and the button itself is
    // hidden until then.
    hud->btnClick("btnNext");
    Step();
    if (std::string(r.scene) == "reload") {
      EXPECT_TRUE(loads.empty());
      EXPECT_EQ(scene().name(), sceneName);
      EXPECT_NE(hud, before) << "the scene was built again";
    } else if (*r.scene) {
      ASSERT_FALSE(loads.empty());
      EXPECT_EQ(loads.back(), r.scene);
    } else {
      EXPECT_TRUE(loads.empty());
    }
    EXPECT_EQ(GlobalConstant::currentLevel, r.levelAfter);
  }
  // The counts are static and outlive the scene, so they go back to 0, the value that means none
  // published.
  LevelSelection::totalChaseLevel = LevelSelection::totalShootingLevel = LevelSelection::totalStuntLevel = 0;
}

TEST_F(HudTest, TheProfilesAmmunitionFollowsTheStockAcrossLaunches) {
  // A fresh profile starts with 20, and stores it.
  Build(GameMode::OpenWorld);
  EXPECT_EQ(GlobalConstant::ammoCount, 20);
  EXPECT_EQ(Data::Instance.getAmmo(), 20);
  GlobalConstant::ammoCount = 57;  // bought some
  // Outside the shooting levels a changed stock reaches the profile within one frame, with no save
  // asked for.
  Step();
  EXPECT_EQ(Data::Instance.getAmmo(), 57) << "a crash now keeps it";
  EXPECT_EQ(hud->panels.AmmoText->text, "57");
  // The next launch (a fresh run's start value) reads the profile.
  GlobalConstant::ammoCount = 20;
  // The build must take 57 from the profile over the 20 in the counter. Storing the counter first
  // would wipe out what was bought.
  Build(GameMode::Chase);
  EXPECT_EQ(GlobalConstant::ammoCount, 57);
  // A shooting level hands out its own allowance; the profile keeps the
  // stock until a save (pause) writes what is left of the allowance.
  GlobalConstant::totalBulletSM = 15;
  Build(GameMode::Shooting);
  EXPECT_EQ(GlobalConstant::ammoCount, 15);
  GlobalConstant::ammoCount = 12;
  // The same single frame that saved 57 in the open world must save nothing here, or the allowance
  // would replace the stock.
  Step();
  EXPECT_EQ(Data::Instance.getAmmo(), 57);
  hud->btnClick("btnPause");
  EXPECT_EQ(Data::Instance.getAmmo(), 12);
}

TEST_F(HudTest, TheAmmunitionVideoPaysAmmunitionEvenAfterAStoreUnlockWasAskedFor) {
  Build(GameMode::OpenWorld);
  GlobalConstant::isStoreWatch = true;  // left over from the item store
  GlobalConstant::isAmmoOut = true;
  Step();
  // Asking for the ammunition video has to clear the stale store flag, since that flag decides
  // where the finished video's reward goes.
  hud->btnClick("btnWatchVideo");
  EXPECT_FALSE(GlobalConstant::isStoreWatch);
  // The result is handed over directly, as the video player would report it, so no video has to
  // run.
  GameUI::HandleShowResult(kits::ShowResult::Finished);
  EXPECT_EQ(GlobalConstant::ammoCount, 50);
  EXPECT_EQ(Panel(), "-");
  EXPECT_EQ(Time::timeScale(), 1.f);
  // A skipped video pays nothing, so the count stays at 50.
  GameUI::HandleShowResult(kits::ShowResult::Skipped);
  EXPECT_EQ(GlobalConstant::ammoCount, 50);
  // A store's video with no store in the scene pays nothing at all.
  GlobalConstant::isStoreWatch = true;
  GameUI::HandleShowResult(kits::ShowResult::Finished);
  EXPECT_EQ(GlobalConstant::ammoCount, 50);
}

}  // namespace
