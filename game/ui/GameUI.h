#pragma once
// The HUD of a gameplay scene, reached by all gameplay code through
// Instance: health and stamina bars, ammunition, coins, kills, the race rank
// and wrong-way warning, the vehicle dial, the two maps, the overlays and
// their buttons, the stamina recovery. Its other half (GameUILevelEnd.cpp)
// turns the shared end flags into the end panels, the reward and the
// unlock.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MoneyCounterAdd;
class SoundManger;
namespace kits {
class VehicleCamera;
class VehicleDrive;
enum class ShowResult;
}  // namespace kits

class GameUI : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  struct Panels {
    ObjectRef tachometer;
    ObjectRef miniMap;
    ObjectRef bigMap;
    ObjectRef vehicleControl;  // optional
    ObjectRef playerControl;   // optional
    ObjectRef gameOver;
    ObjectRef gameSuccess;
    ObjectRef pausePannel;
    ObjectRef GunShopPannel;
    ObjectRef ShopButton;
    ObjectRef AmmoOutPannel;
    TextRef AmmoText;
    TextRef money;            // the coin balance, decimal, after every change
    ObjectRef Staminapannel;  // optional
    ObjectRef mainPannel;
    ObjectRef helpPannel;
    ObjectRef gameplayStore;
    ObjectRef shopModelOn;
    ObjectRef mainCamera;
    ObjectRef AchivementPannel;
    ObjectRef wrongWayPannel;
    TextRef playerPosition;  // optional
    ObjectRef LoadingBar;
  };
  struct MapUI {
    engine::Ref<engine::render::Camera> miniMapView;
    engine::Ref<engine::render::Camera> bigMapView;
    ObjectRef mapPlane;
    ObjectRef bigMapViewCamera;
  };
  struct VehicleUI {
    engine::Ref<engine::ui::Image> tachometerNeedle;
    engine::Ref<engine::ui::Image> barShiftGUI;
    TextRef speedText;
    TextRef gearText;
    ObjectRef musicOffbtn;
    ObjectRef musicOnbtn;
    ObjectRef musicPannel;
  };

  // The rope's buttons; the hero's rope controller binds and shows them.
  struct RopeUI {
    engine::Ref<engine::ui::Button> RayCasterBtn;
    engine::Ref<engine::ui::Button> jumpToGroundBtn;
    engine::Ref<engine::ui::Button> moveUpBtn;
  };

  static inline ObjectRef instPlayerIcon;
  static inline engine::Ref<GameUI> Instance;

  Panels panels;
  MapUI mapUI;
  VehicleUI vehicleUI;
  RopeUI ropeUI;
  ObjectRef toturailImg;
  engine::Ref<engine::ui::Slider> staminaBar;
  engine::Ref<engine::ui::Slider> healthBar;
  ObjectRef raceTrackColliderColliders;
  TextRef RankText;                           // optional
  ObjectRef RaceEndParticle;                  // optional
  TextRef totalKill;                          // optional
  TextRef targetKill;                         // written by the gameplay controller
  ObjectRef missionSuccesParticle;            // optional
  engine::Ref<MoneyCounterAdd> moneyCounter;  // optional
  // The shooting set piece's failure popup, which the HUD carries for it.
  ObjectRef missionFailPopup;
  // The success panel's "btnNext": offered only in the modes whose next-level
  // step goes somewhere (HasNextLevel), so no panel shows a button that does
  // nothing.
  ObjectRef nextLevelButton;

  // The gun shop and the outfit come with their stores: until a store sets
  // these they do nothing.
  std::function<void()> storeGunsResetPostion;
  std::function<void()> updateCharacterUpdateCloth;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void btnClick(const std::string& btnName);
  void ShowVehicleUI();
  void ShowMiniMapUI();
  void ShowBigMap(bool active);
  void MapSize(float value);
  static void ShowRewardedAd();
  static void HandleShowResult(kits::ShowResult result);
  // The ammunition video's reward (reward code 6): 3 shots in a shooting
  // level, 30 elsewhere; closes the out-of-ammunition panel and resumes.
  static void GrantAmmoReward();

  void GameEndStuntMode();
  // The shooting man is down: his popup is the failure, so no success may
  // be paid in this scene any more.
  void CancelReward() { rewardCancelled = true; }

  // The field name of the overlay or end panel that is open, "-" if none.
  std::string openPanelName() const;
  bool levelEndStarted() const { return isRun; }

  // "2nd", "11th", "21th": the race labels' reading (game/missions/RankSuffix.h).
  static std::string RankWithSuffix(int rank);
  // Whether "btnNext" leads anywhere in this mode: chase, shooting and stunt
  // go on to their next level (or back to the menu past the last); the mega
  // ramp, racing and the open world have no next level.
  static bool HasNextLevel(int mode);

 private:
  void StaminaRecover();
  void GameOverFunction();
  void GameSuccessFunction();
  void LevelEndCheck();
  void UnlockNextLevel();
  void NextLevel();
  void StopDrivingInputs();
  void ReloadScene();
  void LoadScene(const std::string& name);
  void StoreAmmo();
  void PlayClick();
  kits::VehicleCamera* vehicleCamera() const;
  float stamina() const;
  void SetStamina(float value);

  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::SceneObject> camera;
  int32_t gearst = 0;
  float thisAngle = -150.f;
  engine::Ref<kits::VehicleDrive> drive;
  engine::vec3 curPosBigMap{0.f};
  engine::Ref<SoundManger> soundManager;
  int32_t tempAmmo = 0;
  int32_t tempKill = 0;
  bool isRun = false;
  bool isRecover = true;
  int32_t getCurretLevelUnlock1 = 0;
  int32_t getCurretLevelUnlock3 = 0;
  int32_t getCurretLevelUnlock5 = 0;
  int32_t getCurretLevelUnlock7 = 0;
  int32_t tempRank = 0;
  bool rewardCancelled = false;
  mutable engine::Ref<kits::VehicleCamera> vehicleCamera_;
};
