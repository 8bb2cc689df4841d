#pragma once
// Builds a drivable car or bike for content: a body (rigid body + hull box),
// a coloured car mesh, ray-cast wheels as child objects, the drive and AI
// components, a "HandleTrigger" trigger beside the door, door and seat
// points, door sounds and an inactive finish camera.
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "kits/vehicles/VehicleStatus.h"

namespace engine {
class Scene;
class SceneObject;
class RigidBody;
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace kits {

class VehicleDrive;
class VehicleAI;
class WheelCollider;

// The tag of the child that carries a vehicle's hull collider.
inline constexpr const char* kHullTag = "vehicle_collider";

enum class VehicleShape { Sedan, SportsCar, Truck, MonsterTruck, Van, Bike };

struct VehicleRecipe {
  std::string name = "Car";
  VehicleShape shape = VehicleShape::Sedan;
  engine::vec4 color{0.8f, 0.1f, 0.1f, 1.f};
  engine::vec3 position{0.f};
  float heading = 0.f;  // degrees about y; 0 faces +z
  VehicleStatus status = VehicleStatus::AI;
  std::string tag = "Vehicle";
  // Adds a StatusInGame (the game's hit points) with this many; 0 adds none.
  float hitPoints = 100.f;
};

struct VehicleParts {
  engine::SceneObject* root = nullptr;
  engine::RigidBody* body = nullptr;
  VehicleDrive* drive = nullptr;
  VehicleAI* ai = nullptr;
  std::vector<WheelCollider*> wheels;
  engine::BoxCollider* hull = nullptr;   // on the "Hull" child, tagged kHullTag
  engine::BoxCollider* tagSensor = nullptr;  // a trigger of the hull's size on the root
  engine::SceneObject* model = nullptr;  // the mesh, a child of the root
  engine::SceneObject* handleTrigger = nullptr;
  engine::SceneObject* door = nullptr;
  engine::SceneObject* seat = nullptr;
  engine::SceneObject* finishCamera = nullptr;
  engine::vec3 size{0.f};  // hull extents
};

VehicleParts BuildVehicle(engine::Scene& scene, const VehicleRecipe& recipe);

}  // namespace kits
