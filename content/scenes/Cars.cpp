#include "content/scenes/Cars.h"

#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "game/missions/InfoItem.h"
#include "game/vehicles/CarComponents.h"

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

constexpr int kLooseObjectLayer = 16;

void AddBody(engine::Scene& s, engine::SceneObject& car, const CarSpec& c) {
  auto* root = &car.transform();
  switch (c.shape) {
    case Shape::Car:
    case Shape::Van: {
      auto& body = Prop(s, "Body", Mesh::Car(c.color), vec4(1), vec3(0), 0, root);
      body.transform().SetLocalScale(c.scale);
      if (c.shape == Shape::Van)
        Prop(s, "Roof Box", Mesh::Box(vec3(1.8f, 0.5f, 2.4f)), c.color, vec3(0, 1.75f * c.scale.y - 0.3f, -0.6f), 0, root);
      break;
    }
    case Shape::Monster: {
      auto& body = Prop(s, "Body", Mesh::Car(c.color), vec4(1), vec3(0, 0.9f, 0), 0, root);
      body.transform().SetLocalScale(c.scale);
      // Oversized wheels under a raised body.
      for (float x : {-1.25f, 1.25f})
        for (float z : {-1.6f, 1.6f}) {
          auto& w = Prop(s, "Big Wheel", Mesh::Cylinder(0.85f, 0.7f, 14), vec4(0.08f, 0.08f, 0.08f, 1),
                         vec3(x, 0.85f, z), 0, root);
          w.transform().SetLocalEulerAngles(vec3(0, 0, 90));
        }
      break;
    }
    case Shape::Bathtub: {
      Prop(s, "Tub", Mesh::Box(vec3(1.6f, 0.8f, 3.2f)), c.color, vec3(0, 0.75f, 0), 0, root);
      Prop(s, "Water", Mesh::Box(vec3(1.4f, 0.05f, 3)), vec4(0.4f, 0.65f, 0.95f, 1), vec3(0, 1.12f, 0), 0, root);
      for (float x : {-0.75f, 0.75f})
        for (float z : {-1.2f, 1.2f}) {
          auto& w = Prop(s, "Wheel", Mesh::Cylinder(0.35f, 0.25f, 12), vec4(0.85f, 0.7f, 0.2f, 1), vec3(x, 0.35f, z), 0, root);
          w.transform().SetLocalEulerAngles(vec3(0, 0, 90));
        }
      break;
    }
    case Shape::Ball:
      Prop(s, "Ball", Mesh::Sphere(1.1f, 16), c.color, vec3(0, 1.1f, 0), 0, root);
      Prop(s, "Seat", Mesh::Box(vec3(0.6f, 0.3f, 0.6f)), vec4(0.2f, 0.2f, 0.2f, 1), vec3(0, 2.25f, 0), 0, root);
      break;
  }
}

vec3 BoxOf(const CarSpec& c) {
  switch (c.shape) {
    case Shape::Monster: return vec3(2.9f, 2.6f, 4.6f) * vec3(c.scale.x, 1, c.scale.z);
    case Shape::Bathtub: return vec3(1.7f, 1.2f, 3.3f);
    case Shape::Ball: return vec3(2.2f, 2.2f, 2.2f);
    default: return vec3(1.8f, 1.55f, 4.2f) * c.scale;
  }
}

engine::SceneObject& BuildCar(engine::Scene& s, const CarSpec& c) {
  auto& car = s.CreateObject(c.name);
  car.SetTag("P_Vehicle");
  car.SetLayer(kLooseObjectLayer);
  AddBody(s, car, c);
  vec3 box = BoxOf(c);
  auto& collider = car.AddComponent<engine::BoxCollider>();
  collider.size = box;
  collider.center = vec3(0, box.y * 0.5f, 0);
  // A plain body until the drive components arrive: it rests and can be
  // pushed, frozen and lifted like the real car.
  auto& rb = car.AddComponent<engine::RigidBody>();
  rb.mass = c.mass;
  rb.angularDrag = 0.5f;
  auto& cc = car.AddComponent<CarComponents>();
  cc.cameraViewSetting.distance = c.cameraDistance;
  cc.cameraViewSetting.height = c.cameraHeight;
  cc.cameraViewSetting.Angle = c.cameraAngle;
  return car;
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
    return *made;
  });
}

}  // namespace content
