// The chase: a district of the generated city (streets, buildings with
// windows, props, a lake and a ramp plaza, traffic on the block loops) on an
// island, walled by barriers, with the sea beyond. Each level starts the car
// in a lane with open road ahead and arms its own finish gate at a crossing.
#include <string>
#include <vector>

#include "content/city/CityBuild.h"
#include "content/city/CityGenerator.h"
#include "content/city/RoadNetworkBuilder.h"
#include "content/scenes/Characters.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/CityPeople.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/PoliceDispatch.h"
#include "content/scenes/MapBounds.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/TrafficPieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/ArrowManager.h"
#include "game/missions/GameSuccessPoint.h"
#include "game/vehicles/Pool.h"
#include "kits/traffic/TrafficKind.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

// The district is its own seed: the chase map never changes with the open
// world's --seed.
constexpr uint64_t kChaseSeed = 11;

CityTuning ChaseTuning() {
  CityTuning t;
  t.blocksX = 5;
  t.blocksZ = 5;
  t.heightDowntown = 70;
  t.heightOutskirts = 22;
  t.parkCount = 2;  // the lake and the ramp plaza
  // The shops stand as landmarks; nobody walks into them in a chase.
  for (PlaceTuning& p : t.places) p.hasInterior = false;
  t.startVehicles = 10;
  return t;
}

enum Dir { N, E, S, W };
vec3 Along(Dir d) {
  switch (d) {
    case N:
      return {0, 0, 1};
    case E:
      return {1, 0, 0};
    case S:
      return {0, 0, -1};
    case W:
      return {-1, 0, 0};
  }
  return {0, 0, 1};
}
float HeadingOf(Dir d) { return 90.f * float(d); }
// The right hand when facing along d (facing +z it is +x).
vec3 RightOf(Dir d) {
  const vec3 a = Along(d);
  return {a.z, 0, -a.x};
}

// Crossings by grid line: x line 0 is the west edge, z line 0 the south.
struct Crossing {
  int x, z;
};
struct ChaseLevel {
  Crossing start;
  Dir heading;  // always along a road with at least a block of it ahead
  Crossing finish;
  int police;  // police cars the level is meant for
};
// Level 0 is the learning level: one street north along the east edge, on
// the outer lane (no traffic drives it), held throttle all the way.
constexpr ChaseLevel kLevels[kChaseLevels] = {
    {{5, 0}, N, {5, 3}, 0}, {{0, 1}, E, {4, 3}, 1}, {{2, 5}, S, {4, 0}, 1}, {{5, 4}, W, {0, 1}, 2},
    {{1, 0}, N, {4, 5}, 2}, {{3, 3}, W, {5, 0}, 3}, {{0, 3}, E, {3, 0}, 3}, {{4, 5}, S, {0, 0}, 4},
};
constexpr float kStartPastCrossing = 10.f;  // the car starts this far into the road
constexpr float kStartDrop = 0.6f;          // and settles onto it from just above

vec3 CrossingCentre(const CityLayout& city, Crossing c) {
  for (const Intersection& i : city.intersections)
    if (i.lineX == c.x && i.lineZ == c.z) return i.area.Centre(0);
  return vec3(0);
}

vec3 StartOf(const CityLayout& city, const ChaseLevel& l) {
  return CrossingCentre(city, l.start) + Along(l.heading) * kStartPastCrossing +
         RightOf(l.heading) * (city.tuning.laneWidth * 0.5f) + vec3(0, kStartDrop, 0);
}

engine::SceneObject& Glowing(engine::SceneObject& o, float emission) {
  if (auto* r = o.GetComponent<engine::render::MeshRenderer>()) {
    r->material.emission = emission;
    r->castShadows = false;
  }
  return o;
}

// A gate over the crossing: two posts, a chequered banner, a green beacon
// seen over the roofs, the trigger, its camera and its effect.
engine::SceneObject& FinishGate(engine::Scene& s, GameController& gc, const CityLayout& city,
                                const ChaseLevel& l, int index) {
  const vec3 at = CrossingCentre(city, l.finish);
  const float span = city.tuning.RoadWidth() + 2 * city.tuning.sidewalkWidth;
  auto& gate = s.CreateObject("Finish Point " + std::to_string(index + 1));
  gate.transform().SetPosition(at);
  gate.SetTag("finishPoint");
  engine::Transform* g = &gate.transform();
  const vec4 post(0.95f, 0.95f, 0.95f, 1);
  for (float side : {-0.5f, 0.5f})
    Prop(s, "Gate Post", engine::render::Mesh::Box(vec3(0.5f, 6, 0.5f)), post,
         at + vec3(side * span, 3, -span * 0.5f), 0, g);
  for (int i = 0; i < 8; ++i) {
    const vec4 c = i % 2 ? vec4(0.08f, 0.08f, 0.08f, 1) : vec4(0.97f, 0.97f, 0.97f, 1);
    const float x = -span * 0.5f + span * (float(i) + 0.5f) / 8.f;
    Prop(s, "Banner", engine::render::Mesh::Box(vec3(span / 8.f, 1.2f, 0.2f)), c,
         at + vec3(x, 5.6f, -span * 0.5f), 0, g);
  }
  Glowing(Prop(s, "Beacon", engine::render::Mesh::Cylinder(1.2f, 60, 16), vec4(0.2f, 1, 0.35f, 0.35f),
               at + vec3(0, 30, 0), 0, g),
          1);
  Glowing(Prop(s, "Finish Pad",
               engine::render::Mesh::Box(vec3(city.tuning.RoadWidth(), 0.03f, city.tuning.RoadWidth())),
               vec4(0.2f, 0.9f, 0.35f, 1), at + vec3(0, 0.02f, 0), 0, g),
          0.6f);
  auto& trigger = gate.AddComponent<engine::BoxCollider>();
  trigger.SetTrigger(true);
  trigger.size = vec3(span, 5, span);
  trigger.center = vec3(0, 2.5f, 0);

  // The finish camera stands off a corner, high, looking at the gate.
  auto& cam = s.CreateObject("Finish Camera", g);
  cam.transform().SetPosition(at + vec3(14, 9, -14));
  cam.transform().LookAt(at + vec3(0, 1, 0));
  cam.AddComponent<engine::render::Camera>().fieldOfView = 55;
  cam.SetActive(false);
  auto& burst = s.CreateObject("Finish Effect", g);
  burst.transform().SetPosition(at + vec3(0, 1, 0));
  auto& fx = burst.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::CoinBurst);
  fx.settings.loop = true;
  fx.settings.rate = 60;
  burst.SetActive(false);

  auto& point = gate.AddComponent<GameSuccessPoint>();
  point.MainCamera = gc.camera;
  point.PointCamera = cam;
  point.successPartcile = burst;
  gate.SetActive(false);
  return gate;
}

// The way to the finish: the guidance arrow, riding over the player's car,
// aimed at the level's gate (the arrow turns itself; this only carries it
// and names its target once the level is known).
class ChaseGuide : public engine::Component {
 public:
  engine::Ref<GameController> controller;
  float height = 3.6f;  // over the car's centre, clear of its roof

  void Start() override {
    auto* arrows = GetComponent<ArrowManager>();
    if (!controller || !arrows) return;
    const auto& finishes = controller->chaseModeHandler.finisedPoint;
    const int level = GlobalConstant::currentLevel;
    if (level >= 0 && size_t(level) < finishes.size()) arrows->target = finishes[size_t(level)];
  }
  void LateUpdate() override {
    if (!controller || !controller->MainPlayer) return;
    transform().SetPosition(controller->MainPlayer->transform().position() + vec3(0, height, 0));
  }
};

bool NearAnyStart(const CityLayout& city, const vec3& p) {
  for (const ChaseLevel& l : kLevels)
    if (glm::length(StartOf(city, l) - p) < 40.f) return true;
  return false;
}

}  // namespace

void BuildChasingScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::Chase;
  GameController::ChaseModeHandler& h = gc.chaseModeHandler;

  const CityLayout city = GenerateCity(kChaseSeed, ChaseTuning());
  CityBuildOptions options;
  options.horizon = false;  // the sea lies round the island instead
  BuiltCity built = BuildCity(s, city, options);
  engine::SceneObject& map = *built.environment;
  map.SetName("Chase Map");
  // The lake in the park takes the car as the sea does.
  for (const auto& water : built.water)
    if (water && water->CompareTag("pool")) water->AddComponent<Pool>();
  BoundMap(s, &map.transform(), vec2(city.ground.minX, city.ground.minZ),
           vec2(city.ground.maxX, city.ground.maxZ));
  map.SetActive(false);
  h.enviornment = map;
  h.envPos = Marker(s, "Map Position", vec3(0));

  // Traffic on the block loops. The outer lane round the island stays
  // clear: it is the learning level's street, and a free run for the rest.
  RoadNetwork roads = BuildRoadNetwork(s, city);
  if (roads.root && built.pathNodes) roads.root->transform().SetParent(&built.pathNodes->transform());
  const int outerLoop = city.loopCount - 1;
  std::vector<kits::PathNode*> trafficNodes;
  for (size_t i = 0; i < roads.nodes.size() && i < city.nodes.size(); ++i)
    if (city.nodes[i].loop != outerLoop) trafficNodes.push_back(roads.nodes[i]);
  engine::SceneObject& control = *built.trafficSpawner;
  auto& traffic = control.AddComponent<kits::TrafficManager>();
  traffic.maxVehicles = 10;
  traffic.maxPersons = 0;
  traffic.SetPathNodes(trafficNodes);
  UseKitTraffic(traffic);
  control.AddComponent<kits::TrafficSpawner>().manager = traffic;
  control.AddComponent<TrafficFollowsPlayer>().controller = gc;
  for (const VehicleSpawn& v : city.vehicles) {
    if (v.kind != VehicleSpawnKind::Traffic || v.node < 0 || size_t(v.node) >= roads.nodes.size()) continue;
    if (city.nodes[size_t(v.node)].loop == outerLoop || NearAnyStart(city, v.position)) continue;
    if (traffic.currentVehicles >= traffic.maxVehicles) break;
    engine::SceneObject& car = MakeTrafficCar(s, *roads.nodes[size_t(v.node)]);
    traffic.Register(car, kits::TrafficKind::Vehicle);
    car.transform().SetParent(&control.transform());
  }
  // The spawner wakes with the map (the chase set-up activates only that).
  control.transform().SetParent(&map.transform());
  control.SetActive(true);

  auto& guide = s.CreateObject("Chase Guide");
  auto& arrowModel = s.CreateObject("Guide Arrow", &guide.transform());
  // The hero's arrow, grown for the view from behind a car, and thick
  // enough to read edge-on.
  arrowModel.transform().SetLocalScale(vec3(2.5f, 5, 2.5f));
  AddArrowModel(s, arrowModel);
  auto& arrows = guide.AddComponent<ArrowManager>();
  arrows.arrow = arrowModel;
  guide.AddComponent<ChaseGuide>().controller = gc;

  for (int i = 0; i < kChaseLevels; ++i) {
    const ChaseLevel& l = kLevels[i];
    h.playerCarPos.push_back(Marker(s, "Car Start", StartOf(city, l), HeadingOf(l.heading)));
    h.player_y.push_back(HeadingOf(l.heading));
    h.numberOfPOliceCar.push_back(l.police);
    h.finisedPoint.push_back(FinishGate(s, gc, city, l, i));
  }

  // The level's police cars come after the player's car from out of view,
  // alarm or not, as many as the level says.
  PoliceDispatch& police = AddAlarmPolice(control, traffic);
  const int level = GlobalConstant::currentLevel;
  police.standingCars = level >= 0 && level < kChaseLevels ? kLevels[level].police : 0;
  police.alarmCars = 0;
}

}  // namespace content
