#pragma once
// The gameplay scene's controller. On waking it claims the scene and clears
// the level's counters; before the first frame it builds the level for the
// chosen mode and level number: the mode's environment, the hero or the
// car, the cameras, the targets and the music. Afterwards it holds the
// references other code reaches through Instance (the player's root, the
// level's world root, the guidance arrow) and offers the stuck-player reset.
//
// The scene fills every field below except those marked "set-up". Fields
// that the level tables call transforms are scene objects here (a Ref turns
// false if the object goes), read through their transform().
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/GlobalConstant.h"
#include "game/core/Prefab.h"

class ArrowManager;
class CarComponents;
class InfoItem;
namespace kits {
class VehicleCamera;
}

class GameController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  struct OpenWorldHandler {
    ObjectRef enviorment;  // the city
    ObjectRef envPos;      // not used
    ObjectRef playerPos;   // where the hero is put
    ObjectRef AIControl;   // the pedestrian and traffic spawner
    float player_y = 0.f;  // not used
    ObjectRef firstPoint;  // the first guide point
    std::vector<ObjectRef> vehicleFirst;  // vehicles present from the start
  };
  struct ChaseModeHandler {
    ObjectRef enviornment;
    ObjectRef envPos;  // not used
    std::vector<ObjectRef> playerCarPos;  // per level
    std::vector<float> player_y;          // car heading in degrees, per level
    std::vector<int> numberOfPOliceCar;   // not used
    std::vector<ObjectRef> finisedPoint;  // per level
  };
  struct MegaRampHandler {
    ObjectRef enviorment;        // the surrounding map, activated last
    std::vector<Prefab> Ramps;   // one is drawn at random, never the last
    ObjectRef envPos;            // where the ramp goes
    ObjectRef playerCarPos;      // where the vehicle goes
    float player_y = 0.f;        // vehicle heading in degrees
    std::vector<ObjectRef> levelObject;  // not used
    std::vector<Prefab> funnyVehicle;    // vehicleType 2
    std::vector<Prefab> monsterTruck;    // vehicleType 1
  };
  struct ShootingModeHandler {
    ObjectRef enviornment;
    ObjectRef envPos;  // not used
    std::vector<ObjectRef> playerPos;  // hero spawn, per level
    std::vector<float> player_y;       // hero and camera heading, per level
    std::vector<int> totalTagert;      // targets to destroy, per level
    std::vector<int> totalBullets;     // bullets handed out, per level
    std::vector<float> totaltime;      // time limit in seconds, per level
    std::vector<ObjectRef> shootObject;     // the target group, per level
    std::vector<ObjectRef> shootObjectPos;  // not used
  };
  struct RacingModeHandler {
    ObjectRef enviornment;
    ObjectRef envPos;  // not used
    ObjectRef playerPos;
    float player_y = 0.f;
    ObjectRef gamePlayUI;  // the race HUD, shown one second after start
    engine::Ref<InfoItem> infoItem;  // set-up: the player car's tracker
    ObjectRef firstCheckPoint;
    ObjectRef postionManager;
  };
  struct StuntModeHandler {
    ObjectRef enviorment;  // the stunt map, activated last
    ObjectRef envPos;      // not used
    std::vector<ObjectRef> levelStunts;  // per level
    std::vector<ObjectRef> playerPos;    // per level: position and local rotation
  };

  static inline engine::Ref<GameController> Instance;

  // The playable characters, objects of the scene, indexed by the selected
  // character. The shooting hero is spawned from a template instead: the
  // engine copies nothing, so heroTemplate stands for entry 0's look.
  std::vector<ObjectRef> player;
  Prefab heroTemplate;
  std::vector<Prefab> playerCar;  // indexed by the selected vehicle

  OpenWorldHandler openWorldHandler;
  ChaseModeHandler chaseModeHandler;
  MegaRampHandler megaRampHandler;
  ShootingModeHandler shootingModeHandler;
  RacingModeHandler racingModeHandler;
  StuntModeHandler stuntModeHandler;

  // The mode this scene is built for. A scene entered with no mode chosen
  // (Mode 0: the start-up path, "PlayPrevious", the command line's --scene)
  // plays it; a chosen mode is left alone.
  int modeOfScene = GameMode::OpenWorld;

  ObjectRef Canvas;             // the HUD canvas, activated by every set-up
  ObjectRef mainControlPannel;  // not used here
  ObjectRef camera;             // the gameplay camera rig
  ObjectRef CompleteScene;      // set-up: the level's world root
  ObjectRef MainPlayer;         // scene, then set-up: root of what the player controls
  engine::Ref<ArrowManager> arrowManager;  // set-up (open world)
  // The vehicle kit's follow camera on the gameplay camera: aimed at a
  // placed car with the car's view settings.
  engine::Ref<kits::VehicleCamera> vehicleCamera;

  // The scene's test switch: force these selections into the profile.
  void SetTestMode(int character, int gun) {
    isTestMode = true, testCharacter = character, testGun = gun;
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SceneActive();
  void ResetPlayerPos();
  void ResetTimer();
  void CarBodyStatic();

  // A template index drawn from 0 to count - 2: the last template is never
  // chosen, and a single one (or none) gives 0.
  static int PickTemplateIndex(int count);

  engine::SceneObject* playerObject() const { return playerObj.get(); }
  CarComponents* carComponent() const { return carComponents.get(); }
  bool resetAvailable() const { return timecheck; }

 private:
  void StartChase(int level);
  void StartMegaRamp();
  void StartShooting(int level);
  void StartRacing();
  void StartOpenWorld();
  void StartStunt(int level);
  engine::SceneObject* SpawnCar(const Prefab* car, const ObjectRef& at, float yaw);
  void CarCameraStep(engine::SceneObject& car);
  const Prefab* SelectedCar() const;

  ObjectRef playerObj;
  engine::Ref<CarComponents> carComponents;
  bool isTestMode = false;
  int testCharacter = 0;
  int testGun = 0;
  bool timecheck = true;
};
