#include "content/scenes/Cars.h"

#include "content/prefabs/PropKnocker.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/VehicleFitting.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/missions/InfoItem.h"
#include "game/vehicles/CarComponents.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleRecipe.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

enum class Shape { Car, Monster, Bathtub, Ball, Van };

struct CarSpec {
  const char* name;
  Shape shape;
  vec4 color;
  vec3 scale;  // of the standard car body
  float mass;
  float cameraDistance, cameraHeight, cameraAngle;
};

// The player's garage, in store order, then the ramp levels' vehicles.
constexpr CarSpec kPlayerCars[] = {
    {"Red Hatchback", Shape::Car, {0.85f, 0.12f, 0.1f, 1}, {0.9f, 1, 0.85f}, 1000, 6.5f, 2.4f, 12},
    {"Blue Saloon", Shape::Car, {0.15f, 0.35f, 0.85f, 1}, {1, 1, 1.1f}, 1300, 7, 2.5f, 12},
    {"Yellow Sports", Shape::Car, {0.95f, 0.8f, 0.1f, 1}, {1.05f, 0.8f, 1.05f}, 1100, 6.5f, 2.1f, 10},
    {"Green Van", Shape::Van, {0.25f, 0.6f, 0.3f, 1}, {1.1f, 1.5f, 1.2f}, 1900, 8, 3.2f, 14},
    {"White Limousine", Shape::Car, {0.92f, 0.92f, 0.9f, 1}, {1, 0.95f, 1.6f}, 2100, 9, 3, 12},
    {"Black Jeep", Shape::Car, {0.1f, 0.1f, 0.12f, 1}, {1.15f, 1.3f, 1}, 1800, 7.5f, 3, 14},
};
constexpr CarSpec kMonsterTrucks[] = {
    {"Monster Orange", Shape::Monster, {0.95f, 0.45f, 0.1f, 1}, {1.3f, 1.1f, 1.1f}, 3000, 10, 4.5f, 16},
    {"Monster Purple", Shape::Monster, {0.5f, 0.2f, 0.75f, 1}, {1.4f, 1.2f, 1.2f}, 3300, 11, 5, 16},
    {"Monster Lime", Shape::Monster, {0.6f, 0.9f, 0.15f, 1}, {1.2f, 1, 1}, 2800, 10, 4.5f, 16},
};
constexpr CarSpec kNoveltyVehicles[] = {
    {"Bathtub Racer", Shape::Bathtub, {0.95f, 0.95f, 1, 1}, {1, 1, 1}, 600, 6, 2.5f, 14},
    {"Beach Ball", Shape::Ball, {0.95f, 0.25f, 0.5f, 1}, {1, 1, 1}, 400, 7, 3, 14},
    {"Tiny Pink", Shape::Car, {1, 0.55f, 0.75f, 1}, {0.6f, 0.7f, 0.55f}, 500, 5, 2, 12},
};

kits::VehicleShape KitShape(const CarSpec& c) {
  switch (c.shape) {
    case Shape::Monster: return kits::VehicleShape::MonsterTruck;
    case Shape::Van: return kits::VehicleShape::Van;
    // The novelty bodies ride on the low sports chassis.
    case Shape::Bathtub:
    case Shape::Ball: return kits::VehicleShape::SportsCar;
    case Shape::Car: break;
  }
  // The long and tall bodies take the truck's chassis, the flat ones the
  // sports car's.
  if (c.scale.z > 1.3f || c.scale.y > 1.2f) return kits::VehicleShape::Truck;
  if (c.scale.y < 0.9f) return kits::VehicleShape::SportsCar;
  return kits::VehicleShape::Sedan;
}

// The novelty vehicles keep their own look over the kit's chassis.
void AddNoveltyBody(engine::Scene& s, engine::SceneObject& model, const CarSpec& c) {
  auto* root = &model.transform();
  if (auto* r = model.GetComponent<engine::render::MeshRenderer>()) r->SetEnabled(false);
  if (c.shape == Shape::Bathtub) {
    Prop(s, "Tub", Mesh::Box(vec3(1.6f, 0.8f, 3.2f)), c.color, vec3(0, 0.4f, 0), 0, root);
    Prop(s, "Water", Mesh::Box(vec3(1.4f, 0.05f, 3)), vec4(0.4f, 0.65f, 0.95f, 1), vec3(0, 0.77f, 0), 0, root);
  } else {
    Prop(s, "Ball", Mesh::Sphere(1.1f, 16), c.color, vec3(0, 0.8f, 0), 0, root);
    Prop(s, "Seat", Mesh::Box(vec3(0.6f, 0.3f, 0.6f)), vec4(0.2f, 0.2f, 0.2f, 1), vec3(0, 1.95f, 0), 0, root);
  }
}

engine::SceneObject& BuildCar(engine::Scene& s, const CarSpec& c) {
  kits::VehicleRecipe r;
  r.name = c.name;
  r.shape = KitShape(c);
  r.color = c.color;
  // Parked with the engine running: the player gets in and drives; a mode
  // scene hands it to the player or to the racing AI.
  r.status = kits::VehicleStatus::EmptyOn;
  // A parked car like any other; the gameplay controller retags the one it
  // hands to the player.
  r.tag = "Vehicle";
  kits::VehicleParts car = kits::BuildVehicle(s, r);
  AddPropKnocker(s, car);
  if ((c.shape == Shape::Bathtub || c.shape == Shape::Ball) && car.model) AddNoveltyBody(s, *car.model, c);
  auto& cc = car.root->AddComponent<CarComponents>();
  // The garage's cars stand empty, a little softer than the traffic's.
  CarFitting fit;
  fit.hitPoints = 1100.f;
  fit.withDriver = false;
  fit.van = c.shape == Shape::Van;
  FitCar(s, *car.root, fit);
  cc.cameraViewSetting.distance = c.cameraDistance;
  cc.cameraViewSetting.height = c.cameraHeight;
  cc.cameraViewSetting.Angle = c.cameraAngle;
  return *car.root;
}

template <size_t N>
std::vector<Prefab> Templates(const CarSpec (&specs)[N]) {
  std::vector<Prefab> out;
  for (const CarSpec& c : specs)
    out.emplace_back(c.name, [&c](engine::Scene& s) -> engine::SceneObject& { return BuildCar(s, c); });
  return out;
}

}  // namespace

std::vector<Prefab> PlayerCars() { return Templates(kPlayerCars); }
std::vector<Prefab> MonsterTrucks() { return Templates(kMonsterTrucks); }
std::vector<Prefab> NoveltyVehicles() { return Templates(kNoveltyVehicles); }

Prefab WithRaceTracker(Prefab car, bool isPlayer) {
  std::string name = car.name();
  return Prefab(name, [car = std::move(car), isPlayer](engine::Scene& s) -> engine::SceneObject& {
    engine::SceneObject* made = car.Instantiate(s, vec3(0), engine::quat(1, 0, 0, 0));
    made->AddComponent<InfoItem>().isPlayer = isPlayer;
    // The rival is driven by the kit's AI; the player's car is handed to
    // the player when the controller aims the camera at it.
    if (auto* ai = made->GetComponent<kits::VehicleAI>(); ai && !isPlayer) ai->vehicleStatus = kits::VehicleStatus::AI;
    return *made;
  });
}

}  // namespace content
