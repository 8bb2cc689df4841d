/*
 * Opens level buttons from the profile's unlock number each time the panel is shown, and passes
 * the picked level on through GlobalConstant::currentLevel. The mode field decides both which
 * unlock number is read and which static total Start writes. OnEnable also looks up the sound
 * manager that the button handlers later play their click through.
 */
#include "game/missions/LevelSelection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"

void LevelSelection::Start() {
  // Levels are numbered by button index from 0, so six buttons publish 5.
  const int last = int(levelButtons.size()) - 1;
  switch (mode) {
    case Mode::Chasing:
      totalChaseLevel = last;
      break;
    case Mode::Shooting:
      totalShootingLevel = last;
      break;
    case Mode::Stunt:
      totalStuntLevel = last;
      break;
    default:
      break;
  }
}

int LevelSelection::UnlockedLevel(Mode mode) {
  switch (mode) {
    case Mode::Chasing:
      return Data::Instance.GetUnlockLevelModeChase();
    case Mode::Shooting:
      return Data::Instance.GetUnlockLevelModeShoot();
    case Mode::Racing:
      return Data::Instance.GetUnlockLevelModeRace();
    case Mode::Fighting:
      return Data::Instance.GetUnlockLevelModeFight();
    case Mode::Stunt:
      return Data::Instance.GetUnlockLevelModeStunt();
    case Mode::Driving:
    case Mode::OpenWorld:
      break;
  }
  return 0;
}

void LevelSelection::OnEnable() {
  // Every panel plays the click, so every panel finds the sound manager.
  soundmanager = scene().FindObjectOfType<SoundManger>(true);
  // These two modes have no unlock number, so their buttons and locks stay as they were set up.
  if (mode == Mode::Driving || mode == Mode::OpenWorld) return;
  const int unlocked = UnlockedLevel(mode);
  if (mode == Mode::Chasing) engine::Log::Info(unlocked, "unlockLevelChaseMode");
  if (mode == Mode::Shooting) engine::Log::Info(unlocked, "unlockLevelShootMode");
  // A value past the last level (the last one won) opens them all, no more.
  const int last = std::min(unlocked, int(levelButtons.size()) - 1);
  // The bound is inclusive: with 10 buttons, an unlock number of 3 opens levels 0 to 3, and 12 is
  // cut to 9. With no buttons the bound is -1 and nothing runs.
  for (int i = 0; i <= last; ++i) {
    if (auto& b = levelButtons[size_t(i)]) b->SetActive(true);
    // The lock list may be shorter than the button list; a button without a lock entry still
    // opens.
    if (i < int(locksImg.size()))
      if (auto& lock = locksImg[size_t(i)]) lock->SetActive(false);
  }
}

void LevelSelection::levelBtnClick(int levelnum) {
  GlobalConstant::currentLevel = levelnum;
  Click();
}

void LevelSelection::BtnBack() {
  if (modeSelection) modeSelection->SetActive(true);
  Click();
  object().SetActive(false);
}

void LevelSelection::Click() {
  if (soundmanager) soundmanager->BtnClickSound();
}
