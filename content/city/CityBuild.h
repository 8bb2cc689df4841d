#pragma once
// Turns a CityLayout into scene objects: the streets, blocks and buildings
// under one environment root (the gameplay controller's `CompleteScene`, the
// open-world handler's `enviorment`), plus the markers the scene builders
// hand to the game: the hero's start, the vehicle spawns, the special places
// with their entrance triggers and interiors, the water volumes, the first
// guide point, the pick-ups and the empty traffic spawner.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/city/CityLayout.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// Navigation areas of the city's floor. Pedestrians keep to sidewalks, parks
// and crossings; a chaser on foot may take the road too.
namespace CityNavAreas {
inline constexpr int kSidewalk = 0;
inline constexpr int kPark = 1;
inline constexpr int kRoad = 2;
// Higher than the road on purpose: the zebra collider lies flush on the road
// and Recast keeps the larger area where two floors meet at one height.
inline constexpr int kCrossing = 3;
inline constexpr int kPedestrianMask = (1 << kSidewalk) | (1 << kPark) | (1 << kCrossing);
}  // namespace CityNavAreas

struct CityBuildOptions {
  // The floor the vehicles drive and land on (roads, intersections, the
  // grass margin), tagged "ground"; the building layers come from the layout.
  int groundLayer = 9;
  int sidewalkLayer = 9;
  int waterLayer = 4;
  // Entrance and exit triggers: kept off the layers the game's rays look at.
  int triggerLayer = 2;
  int propLayer = 0;
  // The gym, club and house rooms are shown by their guide points after the
  // fade (the city is hidden then), so they start hidden; the shops' rooms
  // belong to the street and are always there.
  bool hideFadeInteriors = true;
  bool props = true;
  // Colliders and nav floor are always made; the renderers can be left out
  // for tests and servers that never draw.
  bool renderers = true;
  // Sun, sky and fog on the scene's RenderWorld, and a Light object.
  bool environmentLighting = true;
  // The land drawn beyond the grass margin; a map that ends at the sea
  // draws its own water there instead.
  bool horizon = true;
};

struct BuiltPlace {
  PlaceKind kind = PlaceKind::Gym;
  std::string name;
  engine::Ref<engine::SceneObject> building;  // the shell, tagged "building"
  engine::Ref<engine::SceneObject> interior;  // the room: floor, walls, ceiling, furnishing
  engine::Ref<engine::SceneObject> entrance;  // trigger on the sidewalk at the door
  engine::Ref<engine::SceneObject> exit;      // trigger just inside the door (the rooms behind a fade)
  engine::Ref<engine::SceneObject> inside;    // where the hero is put in the room, facing in
  std::string entranceTag;
};

struct BuiltVehicleSpawn {
  VehicleSpawnKind kind = VehicleSpawnKind::Traffic;
  engine::Ref<engine::SceneObject> point;  // position and heading; the car goes here
  int node = -1;                           // the layout's path node, for traffic
};

struct BuiltCity {
  engine::Ref<engine::SceneObject> environment;  // CompleteScene / enviorment
  engine::Ref<engine::SceneObject> heroStart;    // playerPos
  engine::Ref<engine::SceneObject> firstGuidePoint;  // an empty marker; the guide point component goes here
  glm::vec3 firstGuidePointPosition{0.f};
  // "AIControl": the traffic and pedestrian spawner, empty until kits/traffic
  // fills it; outside the environment so hiding the city leaves it alone.
  engine::Ref<engine::SceneObject> trafficSpawner;
  // Where the traffic kit's path nodes go (kits/traffic RoadNetworkBuilder).
  engine::Ref<engine::SceneObject> pathNodes;
  engine::Ref<engine::SceneObject> sun;
  std::vector<BuiltVehicleSpawn> vehicleSpawns;
  std::vector<BuiltPlace> places;
  std::vector<engine::Ref<engine::SceneObject>> buildings;  // one per layout building, same order
  std::vector<engine::Ref<engine::SceneObject>> water;      // the trigger volumes, layout order
  std::vector<engine::Ref<engine::SceneObject>> ramps;
  std::vector<engine::Ref<engine::SceneObject>> pickups;  // health bags and money, layout order
  int propCount = 0;

  const BuiltPlace* Place(PlaceKind kind) const {
    for (const auto& p : places)
      if (p.kind == kind) return &p;
    return nullptr;
  }
};

// The entrance trigger's tag of each place ("GunShopingPoint" is the one the
// hero's health controller listens for).
const char* PlaceEntranceTag(PlaceKind kind);

BuiltCity BuildCity(engine::Scene& scene, const CityLayout& layout, const CityBuildOptions& options = {});

}  // namespace content
