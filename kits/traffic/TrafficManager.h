#pragma once
// Keeps the city populated around the player: persons on the navigation
// mesh, cars on the road network, chase cars behind him, each kind up to its
// maximum. New traffic appears only inside a ring around the player and
// where the main camera cannot see it, so nothing pops into view. Objects it
// spawns carry a TrafficMember that hands the slot back when they go.
//
// The game supplies what is spawned (its person and car prefabs) through the
// spawn builders, and sets the player and the two cameras the rest of the
// game reaches through the manager. Spawning is paced by a TrafficSpawner:
// with the spawner switched off the manager only keeps its books.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "kits/traffic/TrafficKind.h"

namespace engine {
class Scene;
class SceneObject;
namespace render {
class Camera;
}
}  // namespace engine

namespace kits {

class PathNode;
class TrafficMember;

// Where a spawn builder should put its object. For vehicles `node` is the
// path node it starts on and `rotation` faces along the lane towards
// node->next; for persons `node` is null.
struct TrafficSpawnPoint {
  engine::vec3 position{0.f};
  engine::quat rotation{1.f, 0.f, 0.f, 0.f};
  float heading = 0.f;  // the same rotation as degrees about +y, 0 facing +z
  PathNode* node = nullptr;
};

// Builds one object at the point and returns its root (null: nothing built,
// the slot stays free). The builder places the object itself.
using TrafficBuilder = std::function<engine::SceneObject*(engine::Scene&, const TrafficSpawnPoint&)>;

class TrafficManager : public engine::Component {
 public:
  // The manager of the loaded scene, or null.
  static TrafficManager* Instance();

  // --- what the game sets -------------------------------------------------
  engine::Ref<engine::SceneObject> player;
  // The on-foot follow camera and the vehicle camera; typed by the modules
  // that own them (PlayerCameraAs<T>()).
  engine::Ref<engine::Component> playerCamera;
  engine::Ref<engine::Component> vehicleCamera;
  // The camera whose view spawns avoid; null: the scene's main camera.
  engine::Ref<engine::render::Camera> viewCamera;

  int maxPersons = 20;
  int maxVehicles = 12;
  int maxChaseVehicles = 0;

  // The ring around the player new traffic appears in (ground distance).
  float minSpawnDistance = 40.f;
  float maxSpawnDistance = 120.f;
  // Beyond this a point counts as out of sight even inside the frustum
  // (fog hides it).
  float viewDistance = 150.f;
  // Frame aspect used for the view test; widened by viewMargin so an object
  // a little off the edge of the screen still counts as seen.
  float viewAspect = 16.f / 9.f;
  float viewMargin = 1.25f;
  // A new vehicle keeps this far from every counted vehicle.
  float vehicleSpacing = 10.f;
  // Random tries per spawn before giving up until the next tick.
  int spawnAttempts = 8;
  // Navigation areas people appear on (a mask of area bits; -1 every
  // area). A walker whose agent plans on sidewalks only must not appear in
  // the middle of a road, off its own mesh.
  int personAreaMask = -1;

  TrafficBuilder spawnPerson;
  TrafficBuilder spawnVehicle;
  TrafficBuilder spawnChaseVehicle;

  // --- counts ---------------------------------------------------------------
  int currentPersons = 0;
  int currentVehicles = 0;
  int currentChaseVehicles = 0;

  int current(TrafficKind kind) const;
  int maximum(TrafficKind kind) const;
  // Moves a count by delta, never below 0 (a removal counted twice must not
  // open an extra slot forever).
  void Count(TrafficKind kind, int delta);
  // Counts an object the game spawned itself (a chase car of a level) and
  // gives it a TrafficMember so it hands its slot back when it goes.
  TrafficMember& Register(engine::SceneObject& object, TrafficKind kind);

  // --- spawning ---------------------------------------------------------------
  // One round of spawning: at most `budget` new objects, vehicles first,
  // then persons, then chase vehicles. Returns how many were made. Called
  // by the TrafficSpawner; nothing happens without a player.
  int SpawnTick(int budget = 4);
  // Spawns one object of the kind if a free slot and a good point exist.
  engine::SceneObject* TrySpawn(TrafficKind kind);
  // Fills every free slot at once, anywhere from `nearest` out to
  // maxSpawnDistance, in view or not, nearer ones as likely as far ones.
  // For a scene's first frame: nothing has been seen yet, so nothing can
  // pop into view, and the player starts in a busy street instead of
  // watching the ring fill from afar. The first `populateInSight` cars go
  // where the view camera sees them, anywhere along a lane, so even a
  // player facing a short stretch of road sees traffic on it. Returns how
  // many were made (fewer where no point fits).
  int Populate(float nearest);
  int populateInSight = 2;

  // True when the view camera would show the point (inside its widened
  // frustum and nearer than viewDistance). No camera: nothing is in view.
  bool InView(const engine::vec3& point) const;
  bool InRing(const engine::vec3& point) const;
  // A point fit for a spawn: in the ring and out of view.
  bool Acceptable(const engine::vec3& point) const;

  // The path nodes vehicles spawn on; by default every PathNode of the
  // scene, gathered on first need. Setting them replaces that list.
  void SetPathNodes(const std::vector<PathNode*>& nodes);
  // Finds the road network again (after content laid more of it).
  void RefreshPathNodes();

  bool FindVehiclePoint(TrafficSpawnPoint& out);
  // A point anywhere along a lane (not only on a node) that the view camera
  // sees, in the ring and spaced from the other vehicles.
  bool FindVehiclePointInSight(TrafficSpawnPoint& out);
  bool FindPersonPoint(TrafficSpawnPoint& out);

  template <typename T>
  T* PlayerCameraAs() const {
    return dynamic_cast<T*>(playerCamera.get());
  }
  template <typename T>
  T* VehicleCameraAs() const {
    return dynamic_cast<T*>(vehicleCamera.get());
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  int& CountRef(TrafficKind kind);
  bool Spaced(const engine::vec3& point) const;

  std::vector<engine::Ref<PathNode>> nodes_;
  bool nodesGathered_ = false;
  bool populating_ = false;
  bool inSightOnly_ = false;
  std::vector<engine::Ref<TrafficMember>> members_;
};

}  // namespace kits
