#pragma once
// The controller of the menu scene: the coin balance, the graphics quality
// and the master volume, the menu's panels, the mode buttons, and starting
// a level through the loading scene. Scene buttons call BtnClick with
// their own name, or one of the level-start operations with a number.
//
// The screen flags say where the player is (main panel, mode choice or one
// mode's screen); they decide only where "BtnStoreback" returns.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/ads/ShowResult.h"

class SoundManger;

class MainMenu : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mainMenu;
  engine::Ref<engine::SceneObject> menuStart;
  engine::Ref<engine::SceneObject> settingPannel;
  engine::Ref<engine::SceneObject> storePannel;
  engine::Ref<engine::ui::Slider> soundBar;  // master volume, 0 to 1
  engine::Ref<engine::SceneObject> selectionPannel;
  engine::Ref<engine::SceneObject> lostDataPannel;
  engine::Ref<SoundManger> soundManager;
  engine::Ref<engine::SceneObject> Envo;
  engine::Ref<engine::SceneObject> achivement;
  engine::Ref<engine::ui::Text> moneyText;
  std::array<engine::Ref<engine::SceneObject>, 3> checkBoxImage;  // index = quality level
  // The menu's other screens (mode choice, level panels, daily reward),
  // top-most last; only for naming the screen shown.
  std::vector<engine::Ref<engine::SceneObject>> screens;

  static inline engine::Ref<MainMenu> Instance;

  MainMenu();
  // Called when the object wakes: this is the scene's menu.
  void Awake() override;
  // Called each time the menu is enabled: the backdrop and the balance.
  void OnEnable() override;
  // Called before the first frame: flags, balance, the stored quality, the
  // menu music, screen kept awake, 60 frames per second.
  void Start() override;
  // Called every frame: money changed elsewhere is stored; the coin label
  // shows the profile; the slider sets the master volume.
  void Update() override;

  void BtnClick(const std::string& name);
  void LevelBtnClick(int level);
  void MegaRampBtnClick(int level);
  void RaceingMode();
  void OpenWorldMode();
  void StuntMode(int level);
  void GetCoins();
  void Yes();
  static void ShowRewardedAd();
  static void HandleShowResult(kits::ShowResult result);

  int qualityLevelInForce() const { return qualityLevel; }
  // The name of the top-most panel showing ("-" when none).
  std::string OpenPanelName() const;
  // Where "BtnStoreback" would return: "main", "modes" or a mode's screen.
  bool onMainPanel() const { return ismainMenu; }

  // A stored quality outside 0-2 reads as 0.
  static int StoredQuality();

 private:
  void SetQuality(int level);
  void ShowTick(int level);
  void SetFlags(bool* flag);
  void ModeClick();
  void Click();
  static void LoadLoadingScene();
  static void LoadBuildPosition(int position);

  void BtnPlay();
  void BtnSetting();
  void LowQuality() { SetQuality(0), Click(); }
  void MidQuality() { SetQuality(1), Click(); }
  void HighQuality() { SetQuality(2), Click(); }
  void PlayPrevious();
  void BtnYes();
  void BtnNo();
  void BtnBackSetting();
  void BtnRateUs();
  void BtnMore();
  void BtnExit();
  void BtnAchivement();
  void BtnChaseMode();
  void BtnDriveMode();
  void BtnShootMode();
  void BtnRaceMode();
  void BtnStuntMode();
  void BtFightMode();
  void BtOpenWorldMode();
  void BtnHome();
  void BtnbackMode();
  void BtnStore();
  void BtnStoreback();

  int qualityLevel = 0;
  int tempMoney = 0;
  bool ismainMenu = true;
  bool isModeSelection = false;
  bool isChaseMode = false, isShootingMode = false, isMegaRamp = false, isRacing = false, isStunt = false;
};
