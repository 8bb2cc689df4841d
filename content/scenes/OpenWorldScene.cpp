#include "content/scenes/OpenWorldScene.h"

#include "content/city/CityBuild.h"
#include "content/prefabs/PlayerCameraRig.h"
#include "content/city/CityGenerator.h"
#include "content/city/RoadNetworkBuilder.h"
#include "content/scenes/Cars.h"
#include "content/scenes/Characters.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/LaneCoins.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/TrafficPieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "kits/headlook/HeadLook.h"
#include "kits/traffic/TrafficKind.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"
#include "engine/render/Camera.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleRecipe.h"

namespace content {
namespace {

using engine::vec3;
// How far behind the hero the follow camera starts (metres).
constexpr float kCameraStartBehind = 1.5f;

uint64_t g_seed = kDefaultCitySeed;

// The traffic keeps to whatever the player controls now: the hero on foot,
// the car he drives.
class FollowMainPlayer : public engine::Component {
 public:
  engine::Ref<GameController> controller;
  void Update() override {
    if (!controller || !controller->MainPlayer) return;
    if (auto* traffic = GetComponent<kits::TrafficManager>()) traffic->player = controller->MainPlayer;
  }
};

// The parked cars take the garage's looks in turn; the showroom shows the
// bike.
void PlaceStartVehicles(engine::Scene& s, const BuiltCity& city, GameController::OpenWorldHandler& h) {
  std::vector<Prefab> cars = PlayerCars();
  size_t next = 0;
  bool bike = false;
  for (const BuiltVehicleSpawn& v : city.vehicleSpawns) {
    if (v.kind == VehicleSpawnKind::Traffic || !v.point) continue;
    const engine::Transform& at = v.point->transform();
    engine::SceneObject* made = nullptr;
    if (v.kind == VehicleSpawnKind::Showroom && !bike) {
      kits::VehicleRecipe r;
      r.name = "Bike";
      r.shape = kits::VehicleShape::Bike;
      r.color = {0.85f, 0.1f, 0.1f, 1};
      r.position = at.position();
      r.heading = at.eulerAngles().y;
      r.status = kits::VehicleStatus::EmptyOff;
      made = kits::BuildVehicle(s, r).root;
      bike = true;
    } else {
      made = cars[next++ % cars.size()].Instantiate(s, at.position(), at.rotation());
    }
    if (!made) continue;
    made->SetTag("Vehicle");
    // The set-up wakes them with the city.
    made->SetActive(false);
    h.vehicleFirst.push_back(*made);
  }
}

}  // namespace

void SetOpenWorldSeed(uint64_t seed) { g_seed = seed; }
uint64_t OpenWorldSeed() { return g_seed; }

void BuildOpenWorldScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  GameController::OpenWorldHandler& h = gc.openWorldHandler;

  const CityLayout layout = GenerateCity(g_seed);
  CityBuildOptions options;
  // The rig brings its own sun.
  options.environmentLighting = true;
  BuiltCity city = BuildCity(s, layout, options);
  city.environment->SetActive(false);
  h.enviorment = city.environment;
  h.envPos = Marker(s, "City Position", vec3(0));
  h.playerPos = city.heroStart;
  h.firstPoint = city.firstGuidePoint;

  // On foot the hero's own follow camera has the view; it sits under the
  // gameplay camera rig so the set-up wakes it with the rig. The car camera
  // waits, switched off, for the hero to take a vehicle.
  // The hero starts with his back to the house front, so the car camera
  // waits close behind him, clear of the house; the follow camera starts at
  // its rest behind him, out on the sidewalk.
  const engine::Transform& start = city.heroStart->transform();
  gc.camera->transform().SetPosition(start.position() - start.forward() * kCameraStartBehind + vec3(0, 3, 0));
  gc.camera->transform().SetEulerAngles(vec3(12, start.eulerAngles().y, 0));
  const float heading = start.eulerAngles().y;
  PlayerCameraRig onFoot = BuildPlayerCameraRig(s, PlayerCameraRestPosition(start.position(), heading), heading);
  onFoot.camera->transform().SetParent(&gc.camera->transform());
  if (auto* carView = gc.camera->GetComponent<engine::render::Camera>()) carView->SetEnabled(false);
  if (kits::VehicleCamera* carFollow = gc.vehicleCamera.get()) carFollow->SetEnabled(false);

  // The road network under the city's PathNodes; the traffic drives it.
  RoadNetwork roads = BuildRoadNetwork(s, layout);
  if (roads.root && city.pathNodes) roads.root->transform().SetParent(&city.pathNodes->transform());

  engine::SceneObject& control = *city.trafficSpawner;
  auto& traffic = control.AddComponent<kits::TrafficManager>();
  traffic.maxVehicles = 14;
  traffic.maxPersons = 18;
  traffic.SetPathNodes(roads.nodes);
  UseKitTraffic(traffic);
  traffic.personAreaMask = CityNavAreas::kPedestrianMask;  // the walkers' agents plan there
  control.AddComponent<kits::TrafficSpawner>().manager = traffic;
  control.AddComponent<FollowMainPlayer>().controller = gc;
  // The layout's start traffic is on the road from the first frame, so the
  // hero steps out into a living street; the manager counts it as its own.
  for (const BuiltVehicleSpawn& v : city.vehicleSpawns) {
    if (v.kind != VehicleSpawnKind::Traffic || v.node < 0 || size_t(v.node) >= roads.nodes.size()) continue;
    if (traffic.currentVehicles >= traffic.maxVehicles) break;
    traffic.Register(MakeTrafficCar(s, *roads.nodes[size_t(v.node)]), kits::TrafficKind::Vehicle);
  }
  h.AIControl = control;

  PlaceStartVehicles(s, city, h);
  // Coins on the traffic's lanes: the city's cars collect them for the player.
  PlaceLaneCoins(s, roads.nodes, &city.environment->transform());

  // Every look stands in the scene, switched off; the set-up wakes the
  // selected one.
  for (int i = 0; i < CharacterLookCount(); ++i) {
    auto& hero = BuildCharacter(s, i);
    // Facing the street like the camera, so the camera starts behind him.
    hero.transform().SetRotation(start.rotation());
    if (auto* look = hero.GetComponent<kits::HeadLook>())
      for (const auto& pickup : city.pickups) look->pointsOfInterest.push_back(pickup);
    hero.SetActive(false);
    gc.player.push_back(hero);
  }
  gc.MainPlayer = gc.player.front();
  traffic.player = gc.MainPlayer;
}

}  // namespace content
