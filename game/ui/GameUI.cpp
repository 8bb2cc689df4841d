/*
 * Runs the in-game HUD: it copies the shared GlobalConstant counters into texts and bars, switches
 * panels and turns button names into actions. Start sets the first values and finds the player
 * camera; after that Update shows what changed and picks the on-foot or vehicle controls, and
 * LateUpdate refreshes the dial and the minimap. Escape takes the same path as the buttons,
 * through btnClick, whose handlers set the time scale, the isPause flag, the volume and the
 * panels. Which overlay is open is not stored: openPanelName works it out from the panels that are
 * showing.
 */
#include "game/ui/GameUI.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/VideoAdsController.h"
#include "game/missions/RankSuffix.h"
#include "game/player/PlayerCamera.h"
#include "game/ui/GuidController.h"
#include "kits/ads/ShowResult.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleDrive.h"

namespace {

// The ammunition a fresh profile starts with.
constexpr int kFreshAmmo = 20;
// Taken on each sprinting frame, so 100 points last 500 frames. Recovery gives 10 points every 5
// seconds, ten ticks from 0 to 100.
constexpr float kStaminaDrainPerFrame = 0.2f;
constexpr float kStaminaRecovery = 10.f;
constexpr float kStaminaRecoverEvery = 5.f;

void SetActive(const GameUI::ObjectRef& o, bool active) {
  if (o) o->SetActive(active);
}
// A panel that is not set counts as closed, and so does one whose parent is hidden.
bool Shown(const GameUI::ObjectRef& o) { return o && o->activeInHierarchy(); }

// A map camera draws into the screen area of the interface element that
// frames it, a little inside the frame's border.
void FitViewport(engine::render::Camera& cam, const engine::SceneObject& frame) {
  auto* rt = frame.GetComponent<engine::ui::RectTransform>();
  // Without a canvas or a screen size the camera keeps the viewport it had.
  if (!rt || !rt->canvas()) return;
  const engine::ui::Rect r = rt->screenRect();
  const float w = float(engine::ui::Screen::width()), h = float(engine::ui::Screen::height());
  if (w <= 0 || h <= 0) return;
  const float inset = std::min(r.width, r.height) * 0.04f;
  // The viewport is in fractions of the screen and counts its vertical from the opposite edge,
  // hence h - yMax. On a 1000 x 500 screen, a 200 x 200 frame at x 700, y 20 has an inset of 8 and
  // gives 0.708, 0.576, 0.184, 0.368.
  cam.viewport = {(r.x + inset) / w, (h - r.yMax() + inset) / h, (r.width - 2 * inset) / w,
                  (r.height - 2 * inset) / h};
}

// Restores only the clock and the pause flag. The volume and the panels are left to the caller,
// because not every overlay changes them in the same way.
void Resume() {
  engine::Time::SetTimeScale(1.f);
  GlobalConstant::isPause = false;
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------

void GameUI::Awake() {
  Instance = this;
  // The profile's ammunition already follows the stock in hand (see the
  // frame update), so there is nothing to save here: storing the stock now
  // would put a fresh run's 20 over what the player owns.
}

void GameUI::OnDestroy() {
  // Only the current holder clears the slot: if another HUD has already put itself there, it
  // stays.
  if (Instance.get() == this) Instance.reset();
}

void GameUI::Start() {
  // The temp copies hold what is on screen, so Update rebuilds a text only when its counter
  // differs.
  tempKill = GlobalConstant::totalKill;
  if (totalKill) totalKill->text = std::to_string(tempKill);
  if (panels.money) panels.money->text = std::to_string(Data::Instance.GetCoins());
  if (Data::Instance.GetToutial() > 0) SetActive(toturailImg, false);

  if (GlobalConstant::Mode == GameMode::Shooting) {
    GlobalConstant::ammoCount = GlobalConstant::totalBulletSM;
  } else {
    // A profile with no stored ammunition gets the fresh 20, and it is written back at once so
    // that the profile has a value from then on.
    GlobalConstant::ammoCount = Data::Instance.HasAmmo() ? Data::Instance.getAmmo() : kFreshAmmo;
    Data::Instance.SetAmmo(GlobalConstant::ammoCount);
  }
  tempAmmo = GlobalConstant::ammoCount;
  if (panels.AmmoText) panels.AmmoText->text = std::to_string(tempAmmo);

  soundManager = scene().FindObjectOfType<SoundManger>(true);
  GlobalConstant::isGameOver = false;
  // ShowBigMap puts the map camera back at this spot, so the map opens at the same place each
  // time.
  if (mapUI.bigMapView) curPosBigMap = mapUI.bigMapView->transform().position();
  if (auto* pc = scene().FindObjectOfType<PlayerCamera>(true)) {
    player = pc->target;
    camera = pc->object();
  }
  if (GlobalConstant::Mode != GameMode::Shooting) GlobalConstant::isShootControlOn = false;
  InvokeRepeating<&GameUI::StaminaRecover>(kStaminaRecoverEvery, kStaminaRecoverEvery);
}

kits::VehicleCamera* GameUI::vehicleCamera() const {
  // Searched for until one is found, then kept. Scenes without a vehicle camera give null, so
  // callers must check.
  if (!vehicleCamera_) vehicleCamera_ = scene().FindObjectOfType<kits::VehicleCamera>(true);
  return vehicleCamera_.get();
}

float GameUI::stamina() const { return staminaBar ? staminaBar->value() : 0.f; }
void GameUI::SetStamina(float value) {
  if (staminaBar) staminaBar->SetValue(value);
}

void GameUI::Update() {
  // Escape pauses and resumes, as the pause and resume buttons do; over any
  // other overlay or an end panel it does nothing.
  if (engine::Input::GetKeyDown("Escape")) {
    // Resuming works whatever isRun says, but pausing is refused while it is set. The tutorial's
    // box counts as open play, so the game can be paused over it.
    const std::string open = openPanelName();
    if (open == "pausePannel")
      btnClick("btnResume");
    else if ((open == "-" || open == "guidPannel") && !isRun)
      btnClick("btnPause");
  }
  if (GlobalConstant::totalKill != tempKill) {
    tempKill = GlobalConstant::totalKill;
    if (totalKill) totalKill->text = std::to_string(tempKill);
  }
  if (GlobalConstant::ammoCount != tempAmmo) {
    tempAmmo = GlobalConstant::ammoCount;
    if (panels.AmmoText) panels.AmmoText->text = std::to_string(tempAmmo);
    // Bought or spent ammunition outlives a quit or a crash mid-level. A
    // shooting level's allowance is the level's own and reaches the profile
    // only at the saves (pause, menu, game over).
    if (GlobalConstant::Mode != GameMode::Shooting) Data::Instance.SetAmmo(tempAmmo);
  }
  if (GlobalConstant::Mode == GameMode::Racing) {
    SetActive(panels.wrongWayPannel, GlobalConstant::isWorngWay);
    if (GlobalConstant::playerRank != tempRank) {
      tempRank = GlobalConstant::playerRank;
      if (RankText) RankText->text = RankWithSuffix(tempRank);
    }
  }

  // Must stay above the early returns below, so that the level's end is still checked while the
  // big map is open.
  LevelEndCheck();

  if (healthBar) healthBar->SetValue(GlobalConstant::playerHealth);
  // The bar itself holds the stamina and this is a copy going out. A value written to
  // playerStamina elsewhere is overwritten here and does not move the bar.
  GlobalConstant::playerStamina = stamina();
  // The sprint flag is refreshed in physics steps only: with the game
  // frozen it stays as it was, and must not drain the bar.
  if (GlobalConstant::isFastRunnig && engine::Time::timeScale() > 0.f) {
    if (stamina() >= 0.f) SetStamina(stamina() - kStaminaDrainPerFrame);
    // Clearing isRecover keeps the breathing from being started again on every frame below 50.
    if (stamina() < 50.f && isRecover) {
      isRecover = false;
      if (soundManager) soundManager->BreathingSoundPlay();
    }
  }
  SetActive(panels.ShopButton, GlobalConstant::isOnGunShopingPoint);

  // The flag is a one-time request, cleared as it is read; left set, it would reopen the panel and
  // stop the clock again on the next frame. Time then stands still until btnCancel or
  // GrantAmmoReward calls Resume.
  if (GlobalConstant::isAmmoOut) {
    GlobalConstant::isAmmoOut = false;
    GlobalConstant::isPause = true;
    SetActive(panels.AmmoOutPannel, true);
    engine::Time::SetTimeScale(0.f);
  }

  if (Shown(panels.bigMap)) {
    if (mapUI.bigMapView) {
      // MapSize adds to the size without a check, so the range is enforced here while the map
      // shows: -220 plus 50 gives -170, which is pulled back to -200.
      mapUI.bigMapView->orthographicSize = std::clamp(mapUI.bigMapView->orthographicSize, -783.f, -200.f);
      if (auto* frame = panels.bigMap->GetComponentInChildren<engine::ui::Image>())
        FitViewport(*mapUI.bigMapView, frame->object());
    }
    // ShowBigMap has hidden the control panels; going on would show one of them again over the
    // map.
    return;
  }

  kits::VehicleCamera* vc = vehicleCamera();
  // An active vehicle camera is what counts as driving. After game over both branches return
  // early, so the controls are not switched back on under an end panel; on foot, standing at the
  // gun shop point does the same.
  if (vc && vc->isActiveAndEnabled()) {
    if (GlobalConstant::isGameOver) return;
    if (GlobalConstant::inCar) SetActive(vehicleUI.musicPannel, true);
    SetActive(panels.vehicleControl, true);
    SetActive(panels.playerControl, false);
  } else {
    if (GlobalConstant::isGameOver || GlobalConstant::isOnGunShopingPoint) return;
    SetActive(panels.tachometer, false);
    SetActive(panels.vehicleControl, false);
    SetActive(panels.playerControl, true);
  }
}

void GameUI::LateUpdate() {
  // After the cameras have moved: the dial while a vehicle is driven, the
  // minimap while it shows.
  kits::VehicleCamera* vc = vehicleCamera();
  if (vc && vc->isActiveAndEnabled() && vc->target && !isRun) ShowVehicleUI();
  const bool mini = Shown(panels.miniMap);
  // The camera draws to the screen by itself, so hiding the frame alone would leave its picture
  // there.
  if (mapUI.miniMapView && mapUI.miniMapView->enabled() != mini) mapUI.miniMapView->SetEnabled(mini);
  if (mini) ShowMiniMapUI();
}

void GameUI::StaminaRecover() {
  // A tick that falls during a sprint is skipped, not saved up for later.
  if (GlobalConstant::isFastRunnig || stamina() >= 100.f) return;
  SetStamina(stamina() + kStaminaRecovery);
  // Above 50 the breathing fades by 0.3 a tick: from full volume 1 it goes 0.7, 0.4, 0.1 and then
  // 0.
  if (stamina() > 50.f && soundManager && soundManager->BreathingSource) {
    engine::AudioSource& breath = *soundManager->BreathingSource;
    if (breath.isPlaying() && breath.volume > 0.f) breath.volume = std::max(0.f, breath.volume - 0.3f);
  }
}

// --- buttons ------------------------------------------------------------------

void GameUI::PlayClick() {
  if (soundManager) soundManager->BtnClickSound();
}

void GameUI::StoreAmmo() { Data::Instance.SetAmmo(GlobalConstant::ammoCount); }

void GameUI::LoadScene(const std::string& name) {
  if (auto* e = engine::Engine::Current()) e->scenes().LoadScene(name);
}

void GameUI::ReloadScene() { LoadScene(scene().name()); }

// Looks the name up in a table built on the first call and shared by later ones. The handlers
// capture nothing and get the HUD as an argument, so the table stays valid when a new scene brings
// a new HUD. An unknown name does nothing, without a message.
void GameUI::btnClick(const std::string& btnName) {
  using Handler = void (*)(GameUI&);
  static const std::unordered_map<std::string, Handler> table = {
      {"btnRestart",
       [](GameUI& ui) {
         // The clock has to run again before the load, because the time scale outlives the scene
         // and the new one would start frozen.
         Resume();
         SetActive(ui.panels.LoadingBar, true);
         ui.ReloadScene();
         engine::AudioListener::SetVolume(1.f);
       }},
      {"btnPause",
       [](GameUI& ui) {
         engine::Time::SetTimeScale(0.f);
         GlobalConstant::isPause = true;
         SetActive(ui.panels.mainPannel, false);
         SetActive(ui.panels.pausePannel, true);
         ui.StoreAmmo();
         // Pausing mutes everything, so btnResume, btnRestart and btnMainMenu each set the volume
         // back to 1. A new way out of the pause panel has to do the same.
         engine::AudioListener::SetVolume(0.f);
       }},
      {"btnResume",
       [](GameUI& ui) {
         Resume();
         SetActive(ui.panels.pausePannel, false);
         SetActive(ui.panels.mainPannel, true);
         engine::AudioListener::SetVolume(1.f);
       }},
      {"btnMainMenu",
       [](GameUI& ui) {
         Resume();
         ui.StoreAmmo();
         SetActive(ui.panels.pausePannel, false);
         SetActive(ui.panels.LoadingBar, true);
         ui.LoadScene("Menu");
         engine::AudioListener::SetVolume(1.f);
       }},
      {"btnGunShop",
       [](GameUI& ui) {
         SetActive(ui.panels.GunShopPannel, true);
         SetActive(ui.panels.mainPannel, false);
         if (ui.storeGunsResetPostion) ui.storeGunsResetPostion();
       }},
      {"btnCancel",
       [](GameUI& ui) {
         SetActive(ui.panels.AmmoOutPannel, false);
         Resume();
       }},
      {"btnWatchVideo",
       [](GameUI&) {
         // This handler neither closes the panel nor restarts the clock; GrantAmmoReward does
         // both.
         GlobalConstant::watchVideo = 6;
         // A store unlock asked for earlier must not take this video's pay.
         GlobalConstant::isStoreWatch = false;
         ShowRewardedAd();
       }},
      {"btnChangeMusic",
       [](GameUI& ui) {
         if (ui.soundManager) ui.soundManager->MusicChange();
       }},
      {"btnChangeMusicOff",
       [](GameUI& ui) {
         SetActive(ui.vehicleUI.musicOnbtn, true);
         SetActive(ui.vehicleUI.musicOffbtn, false);
         if (ui.soundManager) ui.soundManager->MusicChange();
       }},
      {"btnToturail",
       [](GameUI& ui) {
         Data::Instance.SetToutial(1);
         SetActive(ui.toturailImg, false);
       }},
      {"btnHelp",
       [](GameUI& ui) {
         SetActive(ui.panels.helpPannel, true);
         SetActive(ui.panels.mainPannel, false);
         // Only the flag is set here and the time scale is left alone, so btnGotIt has just the
         // flag to clear.
         GlobalConstant::isPause = true;
       }},
      {"btnGotIt",
       [](GameUI& ui) {
         SetActive(ui.panels.helpPannel, false);
         SetActive(ui.panels.mainPannel, true);
         GlobalConstant::isPause = false;
       }},
      {"btnInGamePannel",
       [](GameUI& ui) {
         engine::Time::SetTimeScale(0.f);
         GlobalConstant::isPause = true;
         SetActive(ui.panels.gameplayStore, true);
         SetActive(ui.panels.mainPannel, false);
         ui.PlayClick();
       }},
      {"btnCloseStore",
       [](GameUI& ui) {
         Resume();
         SetActive(ui.panels.gameplayStore, false);
         SetActive(ui.panels.mainPannel, true);
         SetActive(ui.panels.mainCamera, true);
         SetActive(ui.panels.shopModelOn, false);
         // The callback is optional; a HUD without one just closes the store.
         if (ui.updateCharacterUpdateCloth) ui.updateCharacterUpdateCloth();
         ui.PlayClick();
       }},
      {"btnAchivementBtn",
       [](GameUI& ui) {
         engine::Time::SetTimeScale(0.f);
         GlobalConstant::isPause = true;
         SetActive(ui.panels.mainPannel, false);
         SetActive(ui.panels.AchivementPannel, true);
         ui.PlayClick();
       }},
      {"btnAchivementClose",
       [](GameUI& ui) {
         Resume();
         SetActive(ui.panels.mainPannel, true);
         SetActive(ui.panels.AchivementPannel, false);
         ui.PlayClick();
       }},
      {"btnNext",
       [](GameUI& ui) {
         Resume();
         ui.NextLevel();
         engine::AudioListener::SetVolume(1.f);
         ui.PlayClick();
       }},
  };
  auto it = table.find(btnName);
  if (it != table.end()) it->second(*this);
}

// --- reward video -------------------------------------------------------------

void GameUI::ShowRewardedAd() {
  // The request is taken now (code 6, no store unlock), so nothing asked
  // for later can change what this video pays.
  VideoAdsController::ShowRewardedAd();
}

// Reads the two globals when the result arrives, so the values they hold at that moment go into
// the request.
void GameUI::HandleShowResult(kits::ShowResult result) {
  economy::RewardRequest request;
  request.code = GlobalConstant::watchVideo;
  request.storeWatch = GlobalConstant::isStoreWatch;
  VideoAdsController::HandleShowResult(request, result);
}

// Goes through Instance and needs no HUD: without one the ammunition is still added and the clock
// restarted. The text is not touched here, because Update notices the new count, shows it and,
// outside shooting levels, saves it.
void GameUI::GrantAmmoReward() {
  GlobalConstant::ammoCount += GlobalConstant::Mode == GameMode::Shooting ? 3 : 30;
  if (GameUI* ui = Instance.get()) SetActive(ui->panels.AmmoOutPannel, false);
  Resume();
}

// --- the vehicle dial and the maps -----------------------------------------------

void GameUI::ShowVehicleUI() {
  kits::VehicleCamera* vc = vehicleCamera();
  if (!vc || !vc->target) return;
  // Looked up on every call because the camera's target can change from one vehicle to another;
  // the target itself is tried before its children.
  drive = vc->target->GetComponent<kits::VehicleDrive>();
  if (!drive) drive = vc->target->GetComponentInChildren<kits::VehicleDrive>();
  if (!drive) return;
  if (panels.tachometer && !panels.tachometer->activeSelf()) panels.tachometer->SetActive(true);
  kits::VehicleDrive& d = *drive;
  gearst = d.currentGear;
  const float speed = d.speed();
  // Shown without sign or fraction: -42.7 reads 42.
  if (vehicleUI.speedText) vehicleUI.speedText->text = std::to_string(int(std::trunc(std::abs(speed))));
  const engine::ui::Color green{0.3f, 1.f, 0.35f, 1}, red{1.f, 0.3f, 0.25f, 1},
      white = engine::ui::Colors::White;
  std::string gear;
  engine::ui::Color colour = white;
  // In automatic the letter depends on speed too: gear 1 at speed 0.5 reads N, gear 1 at speed 5
  // reads 1, and gear 0 at speed 5 reads R.
  if (d.automaticGear) {
    if (gearst >= 1 && speed > 1.f)
      gear = std::to_string(gearst), colour = green;
    else if (speed > 1.f)
      gear = "R", colour = red;
    else
      gear = "N";
  } else {
    // In manual, neutral is a flag of its own, so it is tested first; gear 0 without it means
    // reverse.
    if (d.neutralGear)
      gear = "N";
    else if (d.currentGear != 0)
      gear = std::to_string(d.currentGear), colour = green;
    else
      gear = "R", colour = red;
  }
  if (vehicleUI.gearText) {
    vehicleUI.gearText->text = gear;
    vehicleUI.gearText->color = colour;
  }
  // Each 20 rpm is one degree: 0 rpm gives -175, 3500 gives 0, and from 5300 up the needle stays
  // at 90. The interface rotation takes the opposite sign.
  thisAngle = std::clamp(d.engineRpm() / 20.f - 175.f, -180.f, 90.f);
  if (vehicleUI.tachometerNeedle) vehicleUI.tachometerNeedle->rectTransform().rotation = -thisAngle;
  // A powerShift of 100 draws the bar at full width, 50 at half.
  if (vehicleUI.barShiftGUI) vehicleUI.barShiftGUI->rectTransform().scale = {d.powerShift / 100.f, 1.f};
}

void GameUI::ShowMiniMapUI() {
  if (mapUI.miniMapView && panels.miniMap) FitViewport(*mapUI.miniMapView, *panels.miniMap);
  // The hero the player camera follows; in a car, the car. The camera's
  // target is read again each time: a shooting hero is placed after start.
  if (camera)
    if (auto* pc = camera->GetComponent<PlayerCamera>(); pc && pc->target) player = pc->target;
  engine::SceneObject* hero = player.get();
  // A hidden hero is not followed: the driven vehicle takes its place, and with no active vehicle
  // camera the GameController's MainPlayer or, failing that, its player object.
  if (!hero || !hero->activeInHierarchy()) {
    kits::VehicleCamera* vc = vehicleCamera();
    if (vc && vc->isActiveAndEnabled() && vc->target)
      hero = vc->target.get();
    else if (GameController* gc = GameController::Instance.get())
      hero = gc->MainPlayer ? gc->MainPlayer.get() : gc->playerObject();
  }
  if (!hero) return;
  // The icon lies 5 above the map plane and the camera 10 above it, both turned to face straight
  // along the vertical. The hero's own height is left out, so climbing cannot lift the icon past
  // the camera.
  const float planeY = mapUI.mapPlane ? mapUI.mapPlane->transform().position().y : 0.f;
  const engine::vec3 at = hero->transform().position();
  if (instPlayerIcon) {
    instPlayerIcon->transform().SetEulerAngles({90.f, hero->transform().eulerAngles().y, 0.f});
    instPlayerIcon->transform().SetPosition({at.x, planeY + 5.f, at.z});
  }
  if (mapUI.miniMapView) {
    // The map turns with the view: the player camera's yaw if it is active, else the main
    // camera's, and the hero's own only when there is no camera. A half turn is added below, so a
    // yaw of 30 becomes 210.
    float yaw = hero->transform().eulerAngles().y;
    if (camera && camera->activeInHierarchy())
      yaw = camera->transform().eulerAngles().y;
    else if (auto* main = engine::render::Camera::main())
      yaw = main->transform().eulerAngles().y;
    mapUI.miniMapView->transform().SetEulerAngles({90.f, yaw + 180.f, 0.f});
    mapUI.miniMapView->transform().SetPosition({at.x, planeY + 10.f, at.z});
  }
}

void GameUI::ShowBigMap(bool active) {
  GlobalConstant::isPause = active;
  if (mapUI.bigMapView) mapUI.bigMapView->transform().SetPosition(curPosBigMap);
  SetActive(mapUI.bigMapViewCamera, active);
  SetActive(panels.bigMap, active);
  // The map is a camera's picture under the interface: the play panel would
  // show through it, so it steps aside while the map is open.
  SetActive(panels.mainPannel, !active);
  // Closing the map switches all of these on, the walking and the driving controls alike; the next
  // Update hides the set that does not fit.
  SetActive(panels.miniMap, !active);
  SetActive(panels.tachometer, !active);
  SetActive(panels.playerControl, !active);
  SetActive(panels.vehicleControl, !active);
  SetActive(panels.Staminapannel, !active);
}

void GameUI::MapSize(float value) {
  if (mapUI.bigMapView) mapUI.bigMapView->orthographicSize += value;
}

// --- shared helpers -------------------------------------------------------------

std::string GameUI::RankWithSuffix(int rank) { return ::RankText(rank); }

// Gives the name of the topmost open overlay, or "-" for none. Update and FocusPause compare these
// strings literally, so a renamed entry must be changed there too. With the pause panel over the
// tutorial's box, the answer is "pausePannel".
std::string GameUI::openPanelName() const {
  // The end panels first: they outrank any overlay left open under them.
  const std::pair<const char*, const ObjectRef*> order[] = {
      {"gameOver", &panels.gameOver},
      {"gameSuccess", &panels.gameSuccess},
      {"pausePannel", &panels.pausePannel},
      {"AmmoOutPannel", &panels.AmmoOutPannel},
      {"helpPannel", &panels.helpPannel},
      {"gameplayStore", &panels.gameplayStore},
      {"AchivementPannel", &panels.AchivementPannel},
      {"GunShopPannel", &panels.GunShopPannel},
      {"bigMap", &panels.bigMap},
  };
  for (const auto& [name, ref] : order)
    if (Shown(*ref)) return name;
  // The tutorial's dialogue box plays under every overlay.
  if (GuidController* box = GuidController::Instance.get(); box && box->isOpen()) return "guidPannel";
  return "-";
}
