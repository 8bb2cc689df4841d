/*
 * Builds the cars and pedestrians of the city's traffic and plugs those builders into the traffic
 * manager. UseKitTraffic stores two callbacks that turn a spawn point into a car through
 * MakeTrafficCar or a pedestrian through MakeWalker. A car is then driven by its AI along the path
 * nodes, a walker by SidewalkWanderer. TrafficFollowsPlayer hands the controller's current player
 * to the manager.
 */
#include "content/scenes/TrafficPieces.h"

#include "content/city/CityBuild.h"
#include "content/prefabs/PropKnocker.h"
#include "content/scenes/SidewalkWanderer.h"
#include "content/scenes/VehicleFitting.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "game/core/GameController.h"
#include "game/vehicles/DestroyGameObject.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleRecipe.h"

namespace content {

using engine::vec3;
using engine::vec4;

engine::SceneObject& MakeTrafficCar(engine::Scene& s, kits::PathNode& node) {
  static const vec4 kColours[] = {{0.85f, 0.15f, 0.15f, 1}, {0.15f, 0.4f, 0.85f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                  {0.2f, 0.65f, 0.3f, 1},   {0.9f, 0.9f, 0.9f, 1},   {0.2f, 0.2f, 0.22f, 1}};
  // Mostly saloons, the odd sports car, van and truck.
  static const kits::VehicleShape kShapes[] = {kits::VehicleShape::Sedan, kits::VehicleShape::Sedan,
                                               kits::VehicleShape::Van,   kits::VehicleShape::SportsCar,
                                               kits::VehicleShape::Sedan, kits::VehicleShape::Truck};
  kits::VehicleRecipe r;
  r.name = "Traffic Car";
  // The upper bound is left out, so 0 to 5 index the six entries; a change to a table's size must
  // change its bound too. Three of the six shapes are saloons, so with the one in five below about
  // a tenth of all cars are taxis.
  r.shape = kShapes[engine::Random::Range(0, 6)];
  r.color = kColours[engine::Random::Range(0, 6)];
  r.position = node.transform().position();
  r.status = kits::VehicleStatus::AI;
  // One saloon in five is a taxi: yellow, with its roof sign.
  const bool taxi = r.shape == kits::VehicleShape::Sedan && engine::Random::Range(0, 5) == 0;
  if (taxi) r.color = vec4(0.98f, 0.78f, 0.05f, 1);
  kits::VehicleParts car = kits::BuildVehicle(s, r);
  CarFitting fit;
  fit.taxi = taxi;
  fit.van = r.shape == kits::VehicleShape::Van;
  FitCar(s, *car.root, fit);
  if (taxi) {
    auto& sign = s.CreateObject("Taxi Sign", &car.root->transform());
    // The sign is 0.22 m tall, so lifting its centre 0.12 m above the top of the body leaves a gap
    // of 0.01 m under it.
    sign.transform().SetLocalPosition(vec3(0, car.hull->center.y + car.size.y * 0.5f + 0.12f, -0.2f));
    engine::render::Material m;
    m.color = vec4(1, 1, 0.85f, 1);
    sign.AddComponent<engine::render::MeshRenderer>(engine::render::Mesh::Box(vec3(0.6f, 0.22f, 0.25f)), m);
  }
  car.ai->laneMode = kits::LaneMode::Centre;
  car.ai->cruiseSpeedKmh = engine::Random::Range(28.f, 42.f);
  car.ai->PlaceOnPath(node);
  AddPropKnocker(s, car);
  // Gone once it is far behind the player; the traffic manager's member
  // on it hands the slot back.
  auto& far = car.root->AddComponent<DestroyGameObject>();
  far.vehicle = true;
  return *car.root;
}

// The car is first placed on the node, which settles its heading and height, then moved in x and z
// only. The height of the given point is ignored: a car at (0, 0.5, 0) sent to (12, 0, 3) ends at
// (12, 0.5, 3).
engine::SceneObject& MakeTrafficCar(engine::Scene& s, kits::PathNode& node, const vec3& at) {
  engine::SceneObject& car = MakeTrafficCar(s, node);
  const vec3 p = car.transform().position();
  car.transform().SetPosition(vec3(at.x, p.y, at.z));
  return car;
}

engine::SceneObject& MakeWalker(engine::Scene& s, const char* name, const vec3& at, const vec4& shirt, float pace) {
  kits::CharacterRecipe r;
  r.name = name;
  r.tag = "Pedestrian";
  r.position = at;
  r.yaw = engine::Random::Range(0.f, 360.f);
  r.shirtColor = shirt;
  kits::ThirdPersonCharacter& motor = kits::BuildCharacter(s, r);
  engine::SceneObject& w = motor.object();
  // The agent only plans: the motor walks the body along the planned
  // corners, so the walker keeps its physics and its walk cycle.
  auto& agent = w.AddComponent<engine::NavAgent>();
  agent.updatePosition = false;
  agent.updateRotation = false;
  agent.crowdSteering = false;
  agent.radius = r.radius;
  // SidewalkWanderer picks its points with the same mask, so picking and planning agree on where a
  // walker may go.
  agent.areaMask = CityNavAreas::kPedestrianMask;
  auto& wander = w.AddComponent<SidewalkWanderer>();
  wander.pace = pace;
  w.AddComponent<DestroyGameObject>().human = true;
  return w;
}

void UseKitTraffic(kits::TrafficManager& traffic) {
  // A point without a node yields null, since the car needs one for its path. Neither callback
  // captures anything, so both stay valid after this call.
  traffic.spawnVehicle = [](engine::Scene& scene, const kits::TrafficSpawnPoint& at) -> engine::SceneObject* {
    return at.node ? &MakeTrafficCar(scene, *at.node, at.position) : nullptr;
  };
  traffic.spawnPerson = [](engine::Scene& scene, const kits::TrafficSpawnPoint& at) -> engine::SceneObject* {
    static const vec4 kShirts[] = {{0.2f, 0.4f, 0.8f, 1}, {0.8f, 0.25f, 0.3f, 1}, {0.3f, 0.7f, 0.4f, 1},
                                   {0.85f, 0.75f, 0.3f, 1}, {0.5f, 0.3f, 0.6f, 1}};
    return &MakeWalker(scene, "Pedestrian", at.position, kShirts[engine::Random::Range(0, 5)]);
  };
}

// Reads MainPlayer afresh on each update, so a change from hero to car is followed; while it is
// unset the manager keeps the player it had.
void TrafficFollowsPlayer::Update() {
  if (!controller || !controller->MainPlayer) return;
  if (auto* traffic = GetComponent<kits::TrafficManager>()) traffic->player = controller->MainPlayer;
}

}  // namespace content
