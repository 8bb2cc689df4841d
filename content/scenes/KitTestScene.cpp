#include "content/scenes/KitTestScene.h"

#include <algorithm>
#include <vector>

#include "content/scenes/TrafficPieces.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "kits/traffic/LaneLoop.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleRecipe.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::render;

// The block (sidewalk included) is 60 x 44 m; its ring road is two 3.5 m
// lanes; an outer sidewalk runs round that.
constexpr float kBlockX = 30, kBlockZ = 22, kLane = 3.5f, kWalk = 3;

SceneObject& Slab(Scene& s, const char* name, vec3 min, vec3 max, vec4 color, bool walkable) {
  auto& o = s.CreateObject(name);
  const vec3 size = max - min;
  o.transform().SetPosition((min + max) * 0.5f);
  Material m;
  m.color = color;
  auto& r = o.AddComponent<MeshRenderer>(Mesh::Box(size), m);
  r.castShadows = size.y > 1.f;
  o.AddComponent<BoxCollider>().size = size;
  if (walkable) o.AddComponent<NavWalkable>();
  return o;
}

// The four stretches of a rectangular ring between half sizes in and out.
void Ring(Scene& s, const char* name, vec2 in, vec2 out, float height, vec4 color, bool walkable) {
  Slab(s, name, vec3(-out.x, 0, in.y), vec3(out.x, height, out.y), color, walkable);
  Slab(s, name, vec3(-out.x, 0, -out.y), vec3(out.x, height, -in.y), color, walkable);
  Slab(s, name, vec3(in.x, 0, -in.y), vec3(out.x, height, in.y), color, walkable);
  Slab(s, name, vec3(-out.x, 0, -in.y), vec3(-in.x, height, in.y), color, walkable);
}

}  // namespace

void BuildKitTest(Scene& s) {
  Random::Seed(5);
  Environment& env = s.System<RenderWorld>().environment;
  env.fog = FogMode::Linear;
  env.fogStart = 120, env.fogEnd = 320;

  // High above the south side, looking down across the whole loop.
  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(vec3(0, 62, -72));
  cam.transform().LookAt(vec3(0, 0, 2));
  cam.AddComponent<Camera>().fieldOfView = 55;

  auto& sun = s.CreateObject("Sun");
  sun.transform().SetEulerAngles(vec3(50, 35, 0));
  sun.AddComponent<Light>().shadowDistance = 140;

  // Ground, road ring, sidewalks on both sides of it.
  Slab(s, "Ground", vec3(-150, -1, -150), vec3(150, 0, 150), vec4(0.45f, 0.62f, 0.36f, 1), false);
  const vec2 block(kBlockX, kBlockZ), road = block + vec2(2 * kLane), outer = road + vec2(kWalk);
  Ring(s, "Road", block, road, 0.04f, vec4(0.27f, 0.27f, 0.29f, 1), false);
  Ring(s, "Sidewalk", block - vec2(kWalk), block, 0.15f, vec4(0.72f, 0.7f, 0.66f, 1), true);
  Ring(s, "Sidewalk", road, outer, 0.15f, vec4(0.72f, 0.7f, 0.66f, 1), true);
  Slab(s, "Yard", vec3(-block.x + kWalk, 0, -block.y + kWalk), vec3(block.x - kWalk, 0.1f, block.y - kWalk),
       vec4(0.4f, 0.56f, 0.33f, 1), false);
  // Dashes down the middle of the road, between the two lanes.
  const vec2 mid = block + vec2(kLane);
  for (float x = -mid.x + 2; x < mid.x - 1; x += 5)
    for (float z : {-mid.y, mid.y}) Slab(s, "Road Mark", vec3(x, 0.04f, z - 0.1f), vec3(x + 2.5f, 0.06f, z + 0.1f), vec4(0.95f, 0.92f, 0.7f, 1), false);
  for (float z = -mid.y + 2; z < mid.y - 1; z += 5)
    for (float x : {-mid.x, mid.x}) Slab(s, "Road Mark", vec3(x - 0.1f, 0.04f, z), vec3(x + 0.1f, 0.06f, z + 2.5f), vec4(0.95f, 0.92f, 0.7f, 1), false);

  // Buildings inside the block and a few outside.
  const vec4 facades[] = {{0.78f, 0.72f, 0.62f, 1}, {0.62f, 0.66f, 0.72f, 1}, {0.74f, 0.6f, 0.52f, 1}, {0.7f, 0.7f, 0.68f, 1}};
  Slab(s, "Building", vec3(-24, 0, -16), vec3(-8, 9, 2), facades[0], false);
  Slab(s, "Building", vec3(-5, 0, -16), vec3(10, 5, -4), facades[1], false);
  Slab(s, "Building", vec3(13, 0, -16), vec3(24, 7, 16), facades[2], false);
  Slab(s, "Building", vec3(-24, 0, 6), vec3(8, 6, 16), facades[3], false);
  for (int i = 0; i < 5; ++i)
    Slab(s, "Building", vec3(-45 + i * 20.f, 0, 44), vec3(-33 + i * 20.f, 10 + float(i % 3) * 6, 56), facades[i % 4], false);

  // Two lanes round the block: the inner one with the block on the right,
  // the outer one the other way.
  kits::LaneLoopSettings lane;
  lane.laneWidth = kLane;
  lane.spacing = 6.f;
  lane.name = "Inner Lane";
  const auto inner = kits::BuildLaneLoop(s, kits::RectangleLoop(vec3(0), 2 * (block.x + kLane * 0.5f), 2 * (block.y + kLane * 0.5f)), lane);
  auto outerPoints = kits::RectangleLoop(vec3(0), 2 * (road.x - kLane * 0.5f), 2 * (road.y - kLane * 0.5f));
  std::reverse(outerPoints.begin(), outerPoints.end());
  lane.name = "Outer Lane";
  const auto outerLane = kits::BuildLaneLoop(s, outerPoints, lane);

  // The hero stand-in walks the outer sidewalk; its street-level camera is
  // the view traffic spawns out of, drawn in the corner.
  auto& hero = MakeWalker(s, "Hero", vec3(road.x + kWalk * 0.5f, 0.15f, -6), vec4(0.95f, 0.45f, 0.1f, 1), 0.55f);
  hero.SetTag("Player");
  auto& eye = s.CreateObject("Player Camera", &hero.transform());
  eye.transform().SetLocalPosition(vec3(0, 2.4f, -5));
  eye.transform().SetLocalEulerAngles(vec3(12, 0, 0));
  auto& eyeCam = eye.AddComponent<Camera>();
  eyeCam.viewport = vec4(0.69f, 0.69f, 0.3f, 0.3f);
  eyeCam.depth = 1;
  eyeCam.farClip = 300;

  // Traffic: the manager keeps the lanes and sidewalks populated around the
  // hero; the first cars are put down at once, spread round both lanes.
  auto& control = s.CreateObject("Traffic Manager");
  auto& traffic = control.AddComponent<kits::TrafficManager>();
  traffic.player = &hero;
  traffic.playerCamera = &eyeCam;
  traffic.viewCamera = &eyeCam;
  traffic.maxVehicles = 22;
  traffic.maxPersons = 12;
  traffic.minSpawnDistance = 12;
  traffic.maxSpawnDistance = 70;
  traffic.vehicleSpacing = 9;
  UseKitTraffic(traffic);
  traffic.SetPathNodes([&] {
    std::vector<kits::PathNode*> all(inner);
    all.insert(all.end(), outerLane.begin(), outerLane.end());
    return all;
  }());
  for (const auto* loop : {&inner, &outerLane})
    for (size_t i = 0; i < loop->size(); i += 5) {
      kits::PathNode& n = *(*loop)[i];
      traffic.Register(MakeTrafficCar(s, n), kits::TrafficKind::Vehicle);
    }
  s.CreateObject("Traffic Spawner").AddComponent<kits::TrafficSpawner>();

  // A car and a bike parked by the outer sidewalk, waiting for a driver.
  kits::VehicleRecipe car;
  car.name = "Player Car";
  car.shape = kits::VehicleShape::SportsCar;
  car.color = vec4(0.1f, 0.75f, 0.8f, 1);
  car.position = vec3(outer.x + 3, 0, 8);
  car.status = kits::VehicleStatus::EmptyOn;
  kits::BuildVehicle(s, car);
  kits::VehicleRecipe bike;
  bike.name = "Player Bike";
  bike.shape = kits::VehicleShape::Bike;
  bike.color = vec4(0.85f, 0.1f, 0.1f, 1);
  bike.position = vec3(outer.x + 3, 0, 1);
  bike.status = kits::VehicleStatus::EmptyOff;
  kits::BuildVehicle(s, bike);
}

}  // namespace content
