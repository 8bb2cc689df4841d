/*
 * Runs the menu scene: buttons arrive by name in BtnClick, whose handlers swap panels, set the
 * screen flags or write the chosen mode into GlobalConstant before a scene is loaded. Start reads
 * the stored balance and quality, and Update then carries money changes back to the profile.
 * GlobalConstant::money is the running balance and tempMoney the value last stored or read, so
 * both must be set together whenever the balance is reloaded.
 */
#include "game/ui/MainMenu.h"

#include <unordered_map>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Quality.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/InAppsData.h"
#include "game/economy/VideoAdsController.h"
#include "game/ui/StorePages.h"
#include "kits/ads/AdsService.h"

namespace {
// Panels are optional: an unset one is skipped, so the handlers can switch panels without
// checking.
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
bool BreakShowing() {
  kits::AdsService* ads = kits::AdsService::Current();
  return ads && ads->showing();
}
}  // namespace

MainMenu::MainMenu() { ismainMenu = true; }

void MainMenu::Awake() { Instance = this; }

void MainMenu::OnEnable() {
  Show(Envo, true);
  if (moneyText) moneyText->text = std::to_string(Data::Instance.GetCoins());
}

// A stored -1 gives 0. Only the reading is corrected: the profile keeps the bad value until a
// quality button is pressed.
int MainMenu::StoredQuality() {
  const int stored = Data::Instance.GetQuailty();
  return stored >= 0 && stored < engine::Quality::kLevels ? stored : 0;
}

void MainMenu::Start() {
  SetFlags(&ismainMenu);
  const int balance = Data::Instance.GetCoins();
  if (moneyText) moneyText->text = std::to_string(balance);
  GlobalConstant::money = balance;
  // Equal values here keep the first Update from writing back the balance just read.
  tempMoney = GlobalConstant::money;
  qualityLevel = StoredQuality();
  engine::Quality::SetLevel(qualityLevel);
  ShowTick(qualityLevel);
  if (soundManager) soundManager->MainMenuSound();
  engine::Application::SetKeepScreenOn(true);
  engine::Application::SetTargetFrameRate(60);
}

void MainMenu::Update() {
  // If a balance of 500 becomes 700, the mismatch stores 700 once and tempMoney catches up, so the
  // profile is not written every frame. The label below reads the profile, so it shows 700 in this
  // same frame.
  if (GlobalConstant::money != tempMoney) {
    tempMoney = GlobalConstant::money;
    Data::Instance.SetCoins(GlobalConstant::money);
  }
  if (moneyText) moneyText->text = std::to_string(Data::Instance.GetCoins());
  // A sponsored break keeps the game silent; the slider waits for its end.
  if (soundBar && !BreakShowing()) engine::AudioListener::SetVolume(soundBar->value());
}

void MainMenu::BtnClick(const std::string& name) {
  using Handler = void (MainMenu::*)();
  // Built on first use, kept for the run.
  static const std::unordered_map<std::string, Handler> table = {
      {"btnPlay", &MainMenu::BtnPlay},
      {"btnSetting", &MainMenu::BtnSetting},
      {"LowQuality", &MainMenu::LowQuality},
      {"MidQuality", &MainMenu::MidQuality},
      {"HighQuality", &MainMenu::HighQuality},
      {"PlayPrevious", &MainMenu::PlayPrevious},
      {"btnYes", &MainMenu::BtnYes},
      {"btnNo", &MainMenu::BtnNo},
      {"btnBackSetting", &MainMenu::BtnBackSetting},
      {"btnRateUs", &MainMenu::BtnRateUs},
      {"btnMore", &MainMenu::BtnMore},
      {"btnExit", &MainMenu::BtnExit},
      {"BtnAchivement", &MainMenu::BtnAchivement},
      {"BtnChaseMode", &MainMenu::BtnChaseMode},
      {"BtnDriveMode", &MainMenu::BtnDriveMode},
      {"BtnShootMode", &MainMenu::BtnShootMode},
      {"BtnRaceMode", &MainMenu::BtnRaceMode},
      {"BtnStuntMode", &MainMenu::BtnStuntMode},
      {"BtFightMode", &MainMenu::BtFightMode},
      {"BtOpenWorldMode", &MainMenu::BtOpenWorldMode},
      {"BtnHome", &MainMenu::BtnHome},
      {"BtnbackMode", &MainMenu::BtnbackMode},
      {"BtnStore", &MainMenu::BtnStore},
      {"BtnStoreback", &MainMenu::BtnStoreback},
  };
  // A name missing from the table does nothing, so a renamed scene button goes dead without an
  // error.
  if (auto it = table.find(name); it != table.end()) (this->*(it->second))();
}

// --- level starts ------------------------------------------------------------

void MainMenu::LoadLoadingScene() {
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().LoadScene("LoadingScene");
}

void MainMenu::LoadBuildPosition(int position) {
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().LoadScene(position);
}

// Sets no Mode: the one chosen earlier by a mode button stays in force.
void MainMenu::LevelBtnClick(int level) {
  GlobalConstant::currentLevel = level;
  LoadLoadingScene();
}

void MainMenu::MegaRampBtnClick(int level) {
  GlobalConstant::vehicleType = level;
  LoadLoadingScene();
}

void MainMenu::RaceingMode() {
  GlobalConstant::Mode = 4;
  LoadLoadingScene();
}

void MainMenu::OpenWorldMode() {
  GlobalConstant::Mode = 6;
  LoadLoadingScene();
}

void MainMenu::StuntMode(int level) {
  GlobalConstant::currentLevel = level;
  GlobalConstant::Mode = 7;
  LoadLoadingScene();
}

// --- reward video ------------------------------------------------------------

void MainMenu::GetCoins() {
  // Must be set before the call, which reads the reward code from this global.
  GlobalConstant::watchVideo = 5;
  ShowRewardedAd();
}

void MainMenu::ShowRewardedAd() {
  // The menu never asks for a store unlock: a finished video pays its code.
  economy::RewardRequest request;
  request.code = GlobalConstant::watchVideo;
  VideoAdsController::ShowRewardedAd(request);
}

// The code is read from watchVideo again when the result comes in, so it must not change while the
// video runs. Results other than Finished pay nothing.
void MainMenu::HandleShowResult(kits::ShowResult result) {
  if (result == kits::ShowResult::Finished) InAppsData::RewardedAdWatched(GlobalConstant::watchVideo);
}

void MainMenu::Yes() { engine::Application::Quit(); }

// --- quality and panels ------------------------------------------------------

void MainMenu::ShowTick(int level) {
  // Clearing the whole row first leaves at most one tick; a level outside the row leaves none.
  for (auto& tick : checkBoxImage) Show(tick, false);
  if (level >= 0 && level < int(checkBoxImage.size())) Show(checkBoxImage[size_t(level)], true);
}

// For the player's own choice, as it also saves the level; Start applies the stored level without
// saving.
void MainMenu::SetQuality(int level) {
  ShowTick(level);
  qualityLevel = level;
  engine::Quality::SetLevel(level);
  Data::Instance.SetQuailty(level);
}

// The argument is compared by address: passing &isRacing makes isRacing true and the other six
// false. A pointer to anything else would clear all seven.
void MainMenu::SetFlags(bool* flag) {
  for (bool* f :
       {&ismainMenu, &isModeSelection, &isChaseMode, &isShootingMode, &isMegaRamp, &isRacing, &isStunt})
    *f = f == flag;
}

void MainMenu::ModeClick() {
  if (soundManager) soundManager->BtnModeClickSound();
}

void MainMenu::Click() {
  if (soundManager) soundManager->BtnClickSound();
}

void MainMenu::BtnPlay() {
  Show(achivement, false), Show(settingPannel, false), Show(mainMenu, false);
  SetFlags(&isModeSelection);
  ModeClick();
}

void MainMenu::BtnSetting() {
  Show(achivement, false), Show(menuStart, false), Show(settingPannel, true);
  ModeClick();
}

void MainMenu::PlayPrevious() {
  LoadBuildPosition(2);
  Click();
}

void MainMenu::BtnYes() {
  Data::Instance.DeleteData();
  // Both copies take the reset balance together. If money kept the erased value, the next change
  // to it would build on the old balance and be stored.
  GlobalConstant::money = tempMoney = Data::Instance.GetCoins();
  Show(selectionPannel, true), Show(mainMenu, false), Show(lostDataPannel, false);
  Click();
}

void MainMenu::BtnNo() {
  Show(lostDataPannel, false);
  Click();
}

void MainMenu::BtnBackSetting() {
  Show(achivement, false), Show(settingPannel, false), Show(mainMenu, true), Show(menuStart, true);
  ModeClick();
}

void MainMenu::BtnRateUs() {
  Show(achivement, false), Show(settingPannel, false);
  engine::Application::OpenURL(kStorePages.appPage);
}

void MainMenu::BtnMore() {
  Show(settingPannel, false);
  engine::Application::OpenURL(kStorePages.makerPage);
  Click();
}

void MainMenu::BtnExit() {
  Show(achivement, false), Show(settingPannel, false);
  engine::Application::Quit();
  Click();
}

void MainMenu::BtnAchivement() {
  Show(settingPannel, false), Show(achivement, true), Show(mainMenu, false);
  Click();
}

// These handlers only record the mode and its screen; no scene loads until a level is started.
void MainMenu::BtnChaseMode() { SetFlags(&isChaseMode), GlobalConstant::Mode = 1, ModeClick(); }
void MainMenu::BtnDriveMode() { SetFlags(&isMegaRamp), GlobalConstant::Mode = 2, ModeClick(); }
void MainMenu::BtnShootMode() { SetFlags(&isShootingMode), GlobalConstant::Mode = 3, ModeClick(); }
void MainMenu::BtnRaceMode() { SetFlags(&isRacing), GlobalConstant::Mode = 4, ModeClick(); }
void MainMenu::BtnStuntMode() { SetFlags(&isStunt), GlobalConstant::Mode = 7, ModeClick(); }
void MainMenu::BtFightMode() { GlobalConstant::Mode = 5, ModeClick(); }

void MainMenu::BtOpenWorldMode() {
  GlobalConstant::Mode = 6;
  LoadBuildPosition(2);
  ModeClick();
}

void MainMenu::BtnHome() {
  Show(storePannel, false);
  SetFlags(&isModeSelection);
  Click();
}

void MainMenu::BtnbackMode() {
  Show(mainMenu, true), Show(storePannel, false);
  SetFlags(&ismainMenu);
  Click();
}

// Leaves the screen flags alone, since BtnStoreback reads them to find the way back.
void MainMenu::BtnStore() {
  Show(mainMenu, false), Show(storePannel, true);
  Click();
}

// BtnStore hid the main panel, so it is shown again only when the player came from it. For the
// other screens, closing the store is enough.
void MainMenu::BtnStoreback() {
  if (ismainMenu) {
    Show(mainMenu, true), Show(storePannel, false);
  } else if (isModeSelection || isChaseMode || isShootingMode || isMegaRamp || isRacing || isStunt) {
    Show(mainMenu, false), Show(storePannel, false);
  }
  Click();
}

std::string MainMenu::OpenPanelName() const {
  // Top-most first: the question and the store cover everything else.
  for (const auto* panel : {&lostDataPannel, &selectionPannel, &storePannel, &achivement, &settingPannel})
    if (*panel && (*panel)->activeInHierarchy()) return (*panel)->name();
  // Walked backwards because the top-most screen is last in the list.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it)
    if (*it && (*it)->activeInHierarchy()) return (*it)->name();
  if (mainMenu && mainMenu->activeInHierarchy()) return mainMenu->name();
  return "-";
}
