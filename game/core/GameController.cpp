#include "game/core/GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/ArrowManager.h"
#include "game/missions/InfoItem.h"
#include "game/ui/GameUI.h"
#include "game/vehicles/CarComponents.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleCamera.h"

using engine::Log;
using engine::SceneObject;
using engine::vec3;

namespace {

// The level tables are content: a gap is logged and that piece is skipped,
// never a crash in front of the player.
template <typename T>
const T* At(const std::vector<T>& table, int index, const char* what) {
  if (index >= 0 && size_t(index) < table.size()) return &table[size_t(index)];
  Log::Error("GameController: ", what, " has no entry ", index, " (", table.size(), " entries)");
  return nullptr;
}

void Activate(const GameController::ObjectRef& o, const char* what) {
  if (o) o->SetActive(true);
  else Log::Warning("GameController: no ", what, " in this scene");
}

engine::quat Yaw(float degrees) { return engine::Mathf::Euler(vec3(0, degrees, 0)); }

void GamePlayMusic() {
  if (SoundManger::Instance) SoundManger::Instance->GamePlay();
}
void RaceMusic() {
  if (SoundManger::Instance) SoundManger::Instance->RaceModeSoundplay();
}

}  // namespace

int GameController::PickTemplateIndex(int count) {
  if (count <= 1) return 0;
  return engine::Random::Range(0, count - 1);  // upper bound excluded
}

void GameController::Awake() {
  Instance = this;
  // The start-up path and "PlayPrevious" open a gameplay scene before any
  // mode was chosen, and so may the command line: those play the scene's
  // own mode (the open world in "GamePlay"). A chosen mode is left alone.
  if (GlobalConstant::Mode == GameMode::None) GlobalConstant::Mode = modeOfScene;
  if (isTestMode) {
    Data::Instance.SetSelectedCharacter(testCharacter);
    Data::Instance.SetSelectedGun(testGun);
  }
  GlobalConstant::isWorngWay = false;
  GlobalConstant::isGameSuccess = false;
  GlobalConstant::totalKill = 0;
  GlobalConstant::targetKill = 0;
  GlobalConstant::totalBulletSM = 0;
  GlobalConstant::totalTime = 0.f;
}

void GameController::Start() {
  const int level = GlobalConstant::currentLevel;
  switch (GlobalConstant::Mode) {
    case GameMode::Chase: StartChase(level); break;
    case GameMode::MegaRamp: StartMegaRamp(); break;
    case GameMode::Shooting: StartShooting(level); break;
    case GameMode::Racing: StartRacing(); break;
    case GameMode::OpenWorld: StartOpenWorld(); break;
    case GameMode::Stunt: StartStunt(level); break;
    default: break;  // fighting has no scene; anything else builds nothing
  }
}

void GameController::Update() {
  if (engine::Input::GetButtonDown("Reset")) ResetPlayerPos();
}

const Prefab* GameController::SelectedCar() const {
  return At(playerCar, Data::Instance.GetSelectedVehicle(), "playerCar");
}

SceneObject* GameController::SpawnCar(const Prefab* car, const ObjectRef& at, float yaw) {
  if (!car) return nullptr;
  if (!at) {
    Log::Error("GameController: no spawn point for ", car->name());
    return nullptr;
  }
  return car->Instantiate(scene(), at->transform().position(), Yaw(yaw));
}

void GameController::CarCameraStep(SceneObject& car) {
  MainPlayer = car;
  carComponents = car.GetComponent<CarComponents>();
  // The mode's car is the player's from the start: the kit's AI takes its
  // inputs from the control manager.
  if (auto* ai = car.GetComponent<kits::VehicleAI>()) ai->vehicleStatus = kits::VehicleStatus::Player;
  // Cars are built tagged "Vehicle"; the one the player drives is "P_Vehicle"
  // (coins and traffic crashes tell it apart by that), as when he takes one.
  if (!GlobalConstant::isTagChanged) car.SetTag("P_Vehicle");
  if (!vehicleCamera) return;
  vehicleCamera->target = MainPlayer;
  if (carComponents) {
    vehicleCamera->distance = carComponents->cameraViewSetting.distance;
    vehicleCamera->height = carComponents->cameraViewSetting.height;
    vehicleCamera->angle = carComponents->cameraViewSetting.Angle;
  }
  // A new target: jump behind it rather than swing across the map.
  vehicleCamera->Snap();
}

void GameController::StartChase(int level) {
  ChaseModeHandler& h = chaseModeHandler;
  Activate(h.enviornment, "chase map");
  GlobalConstant::isTagChanged = false;
  Activate(Canvas, "HUD canvas");
  const ObjectRef* at = At(h.playerCarPos, level, "chase playerCarPos");
  const float* yaw = At(h.player_y, level, "chase player_y");
  playerObj = SpawnCar(SelectedCar(), at ? *at : ObjectRef(), yaw ? *yaw : 0.f);
  if (const ObjectRef* finish = At(h.finisedPoint, level, "chase finisedPoint")) Activate(*finish, "finish point");
  if (playerObj) CarCameraStep(*playerObj);
  Activate(camera, "camera");
  RaceMusic();
}

void GameController::StartMegaRamp() {
  MegaRampHandler& h = megaRampHandler;
  if (const Prefab* ramp = At(h.Ramps, PickTemplateIndex(int(h.Ramps.size())), "Ramps")) {
    if (h.envPos)
      CompleteScene = ramp->Instantiate(scene(), h.envPos->transform().position(), h.envPos->transform().rotation());
    else
      Log::Error("GameController: no ramp position (envPos)");
  }
  GlobalConstant::isTagChanged = false;
  Activate(Canvas, "HUD canvas");
  const Prefab* vehicle = nullptr;
  switch (GlobalConstant::vehicleType) {
    case 1: vehicle = At(h.monsterTruck, PickTemplateIndex(int(h.monsterTruck.size())), "monsterTruck"); break;
    case 2: vehicle = At(h.funnyVehicle, PickTemplateIndex(int(h.funnyVehicle.size())), "funnyVehicle"); break;
    // 3 is the player's own car, and so is any value the menu never offers:
    // a ramp level without a vehicle would be unplayable.
    default: vehicle = SelectedCar(); break;
  }
  playerObj = SpawnCar(vehicle, h.playerCarPos, h.player_y);
  if (playerObj) CarCameraStep(*playerObj);
  Activate(camera, "camera");
  Activate(h.enviorment, "mega-ramp map");
  RaceMusic();
}

void GameController::StartShooting(int level) {
  ShootingModeHandler& h = shootingModeHandler;
  Activate(h.enviornment, "shooting range");
  CompleteScene = h.enviornment;
  GlobalConstant::isTagChanged = false;
  Activate(Canvas, "HUD canvas");
  const float* yaw = At(h.player_y, level, "shooting player_y");
  const float heading = yaw ? *yaw : 0.f;
  if (const ObjectRef* at = At(h.playerPos, level, "shooting playerPos"))
    playerObj = SpawnCar(&heroTemplate, *at, heading);
  if (const ObjectRef* targets = At(h.shootObject, level, "shootObject")) Activate(*targets, "target group");
  Activate(camera, "camera");
  const int* bullets = At(h.totalBullets, level, "totalBullets");
  const float* time = At(h.totaltime, level, "totaltime");
  const int* count = At(h.totalTagert, level, "totalTagert");
  GlobalConstant::totalBulletSM = bullets ? *bullets : 0;
  // The level's allowance replaces whatever the hero carried in.
  GlobalConstant::ammoCount = GlobalConstant::totalBulletSM;
  GlobalConstant::totalTime = time ? *time : 0.f;
  GlobalConstant::targetKill = count ? *count : 0;
  if (camera) camera->transform().SetRotation(Yaw(heading));
  if (GameUI::Instance && GameUI::Instance->targetKill)
    GameUI::Instance->targetKill->text = std::to_string(GlobalConstant::targetKill);
  GamePlayMusic();
}

void GameController::StartRacing() {
  RacingModeHandler& h = racingModeHandler;
  Activate(h.enviornment, "race track");
  GlobalConstant::isTagChanged = false;
  Activate(Canvas, "HUD canvas");
  SceneObject* car = SpawnCar(SelectedCar(), h.playerPos, h.player_y);
  if (car) {
    MainPlayer = car;
    h.infoItem = car->GetComponent<InfoItem>();
    if (h.infoItem) h.infoItem->target = h.firstCheckPoint;
    else Log::Warning("GameController: the race car ", car->name(), " has no InfoItem");
  }
  Activate(h.postionManager, "position manager");
  if (car) CarCameraStep(*car);
  Activate(camera, "camera");
  Invoke<&GameController::CarBodyStatic>(1.f);
  RaceMusic();
}

void GameController::StartOpenWorld() {
  OpenWorldHandler& h = openWorldHandler;
  // The one-time gift sets the balance rather than adding to it.
  if (!Data::Instance.GetMoneyReceivedOneTime()) {
    Data::Transaction gift;  // the flag never lands without the coins
    Data::Instance.SetMoneyReceivedOneTime(true);
    Data::Instance.SetCoins(500);
  }
  SceneActive();
  GlobalConstant::isTagChanged = false;
  Activate(Canvas, "HUD canvas");
  Activate(h.firstPoint, "first guide point");
  Activate(h.AIControl, "AI spawner");
  if (const ObjectRef* hero = At(player, Data::Instance.GetSelectedCharacter(), "player")) {
    playerObj = *hero;
    if (playerObj) {
      playerObj->SetActive(true);
      MainPlayer = playerObj;
      if (h.playerPos) playerObj->transform().SetPosition(h.playerPos->transform().position());
      arrowManager = playerObj->GetComponentInChildren<ArrowManager>(true);
      if (arrowManager) arrowManager->target = h.firstPoint;
    }
  }
  Activate(camera, "camera");
  for (const ObjectRef& v : h.vehicleFirst) Activate(v, "start vehicle");
  GamePlayMusic();
}

void GameController::StartStunt(int level) {
  StuntModeHandler& h = stuntModeHandler;
  GlobalConstant::isTagChanged = false;
  Activate(Canvas, "HUD canvas");
  const ObjectRef* at = At(h.playerPos, level, "stunt playerPos");
  if (const Prefab* car = SelectedCar(); car && at && *at)
    playerObj = car->Instantiate(scene(), (*at)->transform().position(), (*at)->transform().localRotation());
  if (playerObj) CarCameraStep(*playerObj);
  Activate(camera, "camera");
  if (const ObjectRef* course = At(h.levelStunts, level, "levelStunts")) Activate(*course, "stunt course");
  Activate(h.enviorment, "stunt map");
  RaceMusic();
}

void GameController::SceneActive() {
  Activate(openWorldHandler.enviorment, "city");
  CompleteScene = openWorldHandler.enviorment;
}

void GameController::ResetPlayerPos() {
  if (timecheck) {
    timecheck = false;
    if (playerObj) {
      engine::Transform& t = playerObj->transform();
      t.SetPosition(t.position() + vec3(0, 5.f, 0.5f));
    }
  }
  Invoke<&GameController::ResetTimer>(2.f);
}

void GameController::ResetTimer() {
  timecheck = true;
  // Only the reset's own pending calls go: a reset in the first second of
  // a race must not cancel the race's hold, or its countdown never shows
  // and the rivals never start.
  CancelInvoke<&GameController::ResetTimer>();
}

void GameController::CarBodyStatic() {
  if (MainPlayer) {
    if (auto* body = MainPlayer->GetComponent<engine::RigidBody>()) body->isKinematic = true;
    else Log::Warning("GameController: the player's car has no rigid body to hold");
  }
  Activate(racingModeHandler.gamePlayUI, "race HUD");
}
