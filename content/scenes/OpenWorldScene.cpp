#include "content/scenes/OpenWorldScene.h"

#include "content/scenes/OpenWorldGuide.h"

#include <cstdio>

#include "content/city/CityBuild.h"
#include "content/city/CityMapStandIn.h"
#include "content/city/CityGenerator.h"
#include "content/city/RoadNetworkBuilder.h"
#include "content/prefabs/PlayerCameraRig.h"
#include "content/scenes/Cars.h"
#include "content/scenes/Characters.h"
#include "content/scenes/CityPeople.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/LaneCoins.h"
#include "content/scenes/MapBounds.h"
#include "content/scenes/OpenWorldShops.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/TrafficPieces.h"
#include "content/scenes/VehicleFitting.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "game/core/BelowWorldCatcher.h"
#include "game/core/GameController.h"
#include "game/world/CullingObject.h"
#include "game/world/FollowsMainPlayer.h"
#include "game/world/SceneObjectController.h"
#include "kits/headlook/HeadLook.h"
#include "kits/traffic/TrafficKind.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/SimulationDetail.h"
#include "kits/traffic/TrafficSpawner.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"
#include "engine/physics/RigidBody.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleRecipe.h"

namespace content {
namespace {

using engine::vec3;
// How far behind the hero the follow camera starts (metres).
constexpr float kCameraStartBehind = 1.5f;

// A city's worth of traffic round the hero, within the frame budget of a
// software-rendered headless run (docs/world.md has the measurements).
struct OpenWorldTraffic {
  int cars = 40;
  int people = 60;
  // The first spawn round fills every slot from this close to the hero out
  // to the manager's ring, in sight or not, so the street he steps into is
  // busy from the first frame.
  float populateFrom = 10.f;
};
constexpr OpenWorldTraffic kOpenWorldTraffic{};
static_assert(TrafficLimits{}.cars == kOpenWorldTraffic.cars && TrafficLimits{}.people == kOpenWorldTraffic.people,
              "the command line's defaults are the city's own");

uint64_t g_seed = kDefaultCitySeed;

// The parked cars take the garage's looks in turn; the showroom shows the
// bike, which it sells (OpenWorldShops).
void PlaceStartVehicles(engine::Scene& s, const BuiltCity& city, GameController::OpenWorldHandler& h,
                        const vec3& keepClear) {
  std::vector<Prefab> cars = PlayerCars();
  size_t next = 0;
  bool bike = false;
  for (const BuiltVehicleSpawn& v : city.vehicleSpawns) {
    if (v.kind == VehicleSpawnKind::Traffic || !v.point) continue;
    const engine::Transform& at = v.point->transform();
    // The start car has the kerb in front of the hero to itself.
    if (v.kind != VehicleSpawnKind::Showroom && glm::length(at.position() - keepClear) < 8.f) continue;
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
      FitBike(s, *made, false);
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

// A parked car that nothing shoves: kinematic until the player drives it.
class HeldUntilTaken : public engine::Component {
 public:
  void Start() override { SetHeld(true); }
  void FixedUpdate() override {
    const auto* ai = GetComponent<kits::VehicleAI>();
    if (ai && ai->vehicleStatus == kits::VehicleStatus::Player) {
      SetHeld(false);
      SetEnabled(false);
    }
  }

 private:
  void SetHeld(bool held) {
    if (auto* body = GetComponent<engine::RigidBody>()) body->isKinematic = held;
  }
};

// The car a new player takes first: parked up on the sidewalk behind the
// hero's start (the lane at the kerb is the traffic's, which would ram
// it), its driver's door toward him, its handle where he stands.
engine::SceneObject* PlaceStartCar(engine::Scene& s, const engine::Transform& start,
                                   GameController::OpenWorldHandler& h) {
  std::vector<Prefab> cars = PlayerCars();
  const float yaw = start.eulerAngles().y + 90.f;  // the car's left is the hero's forward
  const engine::quat rot = engine::Mathf::Euler(vec3(0, yaw, 0));
  engine::SceneObject* car = cars.front().Instantiate(s, start.position(), rot);
  if (!car) return nullptr;
  car->SetName("Start Car");
  // The handle sits to the car's left: move the car so that its handle is
  // a hand's breadth behind the hero, who stands at the kerb.
  engine::vec3 handleLocal(0.f);
  if (engine::Transform* handle = car->transform().Find("HandleTrigger")) handleLocal = handle->localPosition();
  const engine::vec3 handleAt = start.position() - start.forward() * 0.2f;
  car->transform().SetPosition(handleAt - rot * vec3(handleLocal.x, 0.f, handleLocal.z));
  car->SetTag("Vehicle");
  // Held where it stands until the hero takes it: nothing passing shoves
  // it off its place by the hero.
  car->AddComponent<HeldUntilTaken>();
  car->SetActive(false);
  h.vehicleFirst.push_back(*car);
  return car;
}

// The city is drawn round the player out to the draw distance of the
// quality level, as far as the street cameras see anyway. The map cameras
// alone see the stand-in under the city.
void PlaceCulling(engine::Scene& s) {
  auto& point = s.CreateObject("Culling Point");
  point.AddComponent<FollowsMainPlayer>();
  point.AddComponent<CullingObject>().radius = engine::Quality::current().drawDistance;
  point.AddComponent<SceneObjectController>().areaCenterPoint = point;
  for (auto* cam : s.FindObjectsOfType<engine::render::Camera>(true))
    if (!cam->orthographic) cam->cullingMask &= ~(1u << kMapStandInLayer);
}

}  // namespace

void SetOpenWorldSeed(uint64_t seed) { g_seed = seed; }
uint64_t OpenWorldSeed() { return g_seed; }

namespace {
TrafficLimits g_traffic;
}
void SetOpenWorldTraffic(const TrafficLimits& limits) { g_traffic = limits; }
TrafficLimits OpenWorldTrafficLimits() { return g_traffic; }

void BuildOpenWorldScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  GameController::OpenWorldHandler& h = gc.openWorldHandler;

  const CityLayout layout = GenerateCity(g_seed);
  CityBuildOptions options;
  // The rig brings its own sun.
  options.environmentLighting = true;
  BuiltCity city = BuildCity(s, layout, options);
  // Before the city is put away for the set-up: the stand-in copies what
  // is drawn now.
  BuildMapStandIn(s, *city.environment);
  city.environment->SetActive(false);
  h.enviorment = city.environment;
  h.envPos = Marker(s, "City Position", vec3(0));
  h.playerPos = city.heroStart;
  {
    // Where this city puts the hero, in the status line's pos= form, so a
    // run can be checked against its own start rather than one seed's.
    const vec3 at = city.heroStart->transform().position();
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", double(at.x), double(at.y), double(at.z));
    engine::Log::Info("open world: hero start marker at ", text);
  }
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
  traffic.maxVehicles = g_traffic.cars;
  traffic.maxPersons = g_traffic.people;
  engine::Log::Info("open world: traffic of at most ", g_traffic.cars, " cars and ", g_traffic.people, " people");
  traffic.SetPathNodes(roads.nodes);
  UseKitTraffic(traffic);
  // The city's people have roles; the police come after alarms.
  UseCityPeople(traffic);
  AddAlarmPolice(control, traffic);
  traffic.personAreaMask = CityNavAreas::kPedestrianMask;  // the walkers' agents plan there
  // Before the spawner: its first round fills the streets round whoever
  // the set-up put in the player's place.
  control.AddComponent<TrafficFollowsPlayer>().controller = gc;
  // Cars and people out of the hero's reach leave the physics world.
  control.AddComponent<kits::SimulationDetail>();
  auto& spawner = control.AddComponent<kits::TrafficSpawner>();
  spawner.manager = traffic;
  spawner.populateFrom = kOpenWorldTraffic.populateFrom;
  // The layout's start traffic near the hero is on the road from the first
  // frame; the manager counts it as its own. Cars further off would hold
  // slots in streets nobody is watching.
  const vec3 heroAt = city.heroStart->transform().position();
  for (const BuiltVehicleSpawn& v : city.vehicleSpawns) {
    if (v.kind != VehicleSpawnKind::Traffic || v.node < 0 || size_t(v.node) >= roads.nodes.size()) continue;
    if (traffic.currentVehicles >= traffic.maxVehicles) break;
    kits::PathNode& node = *roads.nodes[size_t(v.node)];
    const vec3 d = node.transform().position() - heroAt;
    if (glm::length(vec3(d.x, 0.f, d.z)) > traffic.maxSpawnDistance) continue;
    traffic.Register(MakeTrafficCar(s, node), kits::TrafficKind::Vehicle);
  }
  h.AIControl = control;

  // The city ends in a wall round its ground that neither the hero nor a
  // car gets over; whatever still falls below the world is caught.
  MapBoundsStyle wall;
  wall.barrierHeight = 4.f;
  wall.barrierThickness = 1.f;
  const float in = wall.barrierThickness * 0.5f;
  const vec3 sw(layout.ground.minX + in, 0, layout.ground.minZ + in),
      se(layout.ground.maxX - in, 0, layout.ground.minZ + in);
  const vec3 nw(layout.ground.minX + in, 0, layout.ground.maxZ - in),
      ne(layout.ground.maxX - in, 0, layout.ground.maxZ - in);
  auto& edge = s.CreateObject("City Edge", &city.environment->transform());
  for (auto [a, b] : {std::pair{sw, se}, {se, ne}, {ne, nw}, {nw, sw}})
    BarrierLine(s, &edge.transform(), a, b, wall);
  auto& catcher = s.CreateObject("Below World Catcher").AddComponent<BelowWorldCatcher>();
  for (kits::PathNode* node : roads.nodes)
    if (node) catcher.roadPoints.push_back(node->transform().position());

  engine::SceneObject* startCar = PlaceStartCar(s, city.heroStart->transform(), h);
  PlaceStartVehicles(s, city, h, startCar ? startCar->transform().position() : vec3(1e9f));
  AddOpenWorldGuide(s, layout, city, gc, startCar);
  // Coins on the traffic's lanes: the city's cars collect them for the player.
  PlaceLaneCoins(s, roads.nodes, &city.environment->transform());
  PlaceCityPeople(s, city, start, control);

  // Every look stands in the scene, switched off; the set-up wakes the
  // selected one.
  for (int i = 0; i < CharacterLookCount(); ++i) {
    auto& hero = BuildCharacter(s, i);
    AddPoliceWatcher(hero);
    // Facing the street like the camera, so the camera starts behind him.
    hero.transform().SetRotation(start.rotation());
    if (auto* look = hero.GetComponent<kits::HeadLook>())
      for (const auto& pickup : city.pickups) look->pointsOfInterest.push_back(pickup);
    hero.SetActive(false);
    gc.player.push_back(hero);
  }
  gc.MainPlayer = gc.player.front();
  traffic.player = gc.MainPlayer;
  PlaceOpenWorldShops(s, city, gc);

  PlaceCulling(s);
}

}  // namespace content
