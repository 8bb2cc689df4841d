// The level end, the HUD's second half: the first end flag seen becomes the
// end sequence (driving stops, a fixed delay, the end panel); a success
// pays the reward through the count-up and unlocks the next level.
#include "engine/core/Log.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/MoneyCounterAdd.h"
#include "game/missions/LevelSelection.h"
#include "game/ui/GameUI.h"
#include "kits/vehicles/ControlManager.h"

namespace {

constexpr int kSuccessReward = 500;
constexpr float kGameOverDelayShooting = 1.f;
constexpr float kGameOverDelay = 3.f;
constexpr float kSuccessDelay = 3.f;

void SetActive(const GameUI::ObjectRef& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void GameUI::StopDrivingInputs() {
  // Zeroed and held there: a throttle still pressed must not drive the car
  // on under the end panel.
  // The handbrake brings the car to rest under the panel instead of letting
  // it coast off past the finish.
  if (kits::ControlManager* cm = kits::ControlManager::Instance()) {
    cm->StopDriving();
    cm->handbrakeInput = true;
  }
}

void GameUI::LevelEndCheck() {
  if (GlobalConstant::isGameOver && !isRun) {
    isRun = true;
    StopDrivingInputs();
    Invoke<&GameUI::GameOverFunction>(GlobalConstant::Mode == GameMode::Shooting ? kGameOverDelayShooting
                                                                                 : kGameOverDelay);
    if (soundManager) soundManager->GameOverSoundPlay();
    SetActive(panels.playerControl, false);
    SetActive(panels.vehicleControl, false);
    StoreAmmo();
  }
  if (GlobalConstant::isGameSuccess && !isRun && !rewardCancelled) {
    StopDrivingInputs();
    isRun = true;
    SetActive(panels.mainPannel, false);
    Invoke<&GameUI::GameSuccessFunction>(kSuccessDelay);
    if (GlobalConstant::Mode == GameMode::Racing) {
      SetActive(raceTrackColliderColliders, false);
      if (RankText) RankText->object().SetActive(false);
      if (GlobalConstant::playerRank == 1) SetActive(RaceEndParticle, true);
      if (panels.playerPosition) panels.playerPosition->text = RankWithSuffix(GlobalConstant::playerRank);
    }
  }
}

void GameUI::GameOverFunction() {
  SetActive(panels.mainPannel, false);
  SetActive(panels.gameOver, true);
}

void GameUI::GameSuccessFunction() {
  // The shooting man died while the panel was on its way: his popup is the
  // outcome and the level reloads without pay.
  if (rewardCancelled) return;
  SetActive(panels.gameSuccess, true);
  if (!HasNextLevel(GlobalConstant::Mode) && nextLevelButton) {
    nextLevelButton->SetActive(false);
    if (moneyCounter) std::erase(moneyCounter->button, nextLevelButton);
  }
  if (moneyCounter) StartCoroutine(moneyCounter->AddCoins(kSuccessReward));
  SetActive(missionSuccesParticle, true);
  UnlockNextLevel();
}

void GameUI::UnlockNextLevel() {
  const int level = GlobalConstant::currentLevel;
  const Data& data = Data::Instance;
  switch (GlobalConstant::Mode) {
    case GameMode::Chase:
      getCurretLevelUnlock1 = data.GetUnlockLevelModeChase();
      if (getCurretLevelUnlock1 == level) data.SetUnlockLevelModeChase(getCurretLevelUnlock1 + 1);
      getCurretLevelUnlock1 = data.GetUnlockLevelModeChase();
      engine::Log::Info("chase levels unlocked up to ", getCurretLevelUnlock1);
      break;
    case GameMode::Shooting:
      getCurretLevelUnlock3 = data.GetUnlockLevelModeShoot();
      if (getCurretLevelUnlock3 == level) data.SetUnlockLevelModeShoot(getCurretLevelUnlock3 + 1);
      break;
    case GameMode::Fighting:
      getCurretLevelUnlock5 = data.GetUnlockLevelModeFight();
      if (getCurretLevelUnlock5 == level) data.SetUnlockLevelModeFight(getCurretLevelUnlock5 + 1);
      break;
    case GameMode::Stunt:
      getCurretLevelUnlock7 = data.GetUnlockLevelModeStunt();
      if (getCurretLevelUnlock7 == level) data.SetUnlockLevelModeStunt(getCurretLevelUnlock7 + 1);
      break;
    default:
      break;  // mega ramp, racing and the open world have no level to unlock
  }
}

void GameUI::GameEndStuntMode() {
  // A level end already under way (a game over in the stunt's last four
  // seconds) keeps its outcome; otherwise this is the level's end.
  if (isRun) return;
  isRun = true;
  GameSuccessFunction();
}

bool GameUI::HasNextLevel(int mode) {
  return mode == GameMode::Chase || mode == GameMode::Shooting || mode == GameMode::Stunt;
}

void GameUI::NextLevel() {
  const int mode = GlobalConstant::Mode;
  if (!HasNextLevel(mode)) return;
  // The level panels publish each mode's last level when they first run;
  // until then the bound is 0 and "Next" opens the menu.
  const int bound = mode == GameMode::Chase      ? LevelSelection::totalChaseLevel
                    : mode == GameMode::Shooting ? LevelSelection::totalShootingLevel
                                                 : LevelSelection::totalStuntLevel;
  if (GlobalConstant::currentLevel < bound) {
    ++GlobalConstant::currentLevel;
    ReloadScene();
  } else {
    LoadScene("Menu");
  }
}
