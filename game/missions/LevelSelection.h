#pragma once
// A mode's level panel in the main menu: a button per level with a lock
// picture over it. Each showing opens every level up to the highest one the
// profile has unlocked for the mode; it never locks one. The panels of the
// chase, shooting and stunt modes also publish their last level number for
// the level end's next-level button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class SoundManger;

class LevelSelection : public engine::Component {
 public:
  // GlobalConstant::Mode minus 1.
  enum class Mode {
    Chasing = 0,
    Driving = 1,
    Shooting = 2,
    Racing = 3,
    Fighting = 4,
    OpenWorld = 5,
    Stunt = 6
  };

  Mode mode = Mode::Chasing;
  std::vector<engine::Ref<engine::SceneObject>> levelButtons;  // index = level number
  std::vector<engine::Ref<engine::SceneObject>> locksImg;      // same indexing
  engine::Ref<engine::SceneObject> modeSelection;              // shown by the back button
  engine::Ref<SoundManger> soundmanager;

  // Last level numbers, 0 until a panel of the mode has started this run.
  static inline int totalChaseLevel = 0;
  static inline int totalShootingLevel = 0;
  static inline int totalStuntLevel = 0;

  // Called before the panel's first frame: publishes the mode's last level.
  void Start() override;
  // Called each time the panel is shown: opens the unlocked levels.
  void OnEnable() override;

  void levelBtnClick(int levelnum);
  void BtnBack();

  // The profile's highest unlocked level for a mode; 0 for modes without one.
  static int UnlockedLevel(Mode mode);

 private:
  void Click();
};
