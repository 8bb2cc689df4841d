#pragma once
// The generated city as plain data: what goes where, in metres, +y up, +z
// forward. Scene builders turn it into objects; nothing here knows about
// physics, rendering or sound.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/city/CityRect.h"
#include "content/city/CityTuning.h"

namespace content {

// The vehicle kit's lane modes.
enum class LaneMode { Centre = 1, Right = 2, Left = 3 };

struct Road {
  Rect area;            // one stretch between two intersections
  bool alongZ = false;  // runs along z (else along x)
  glm::vec3 start{}, end{};  // its centre line
  float laneWidth = 0;
};

struct Intersection {
  Rect area;
  int lineX = 0, lineZ = 0;  // which roads cross here
};

// A traffic path node. A car drives at `position`, on its right-hand lane,
// towards `next`; `previous` is the node behind it. Each loop of nodes is one
// lane's circuit: around a block, or around the whole city on the outer lane.
struct PathNode {
  glm::vec3 position{};
  glm::vec3 roadCentre{};  // the centre line beside the node
  float laneWidth = 0;
  LaneMode laneMode = LaneMode::Right;
  int next = -1;
  int previous = -1;
  int loop = -1;
  // Nodes of other loops a car may switch to here, going straight through
  // an intersection instead of turning with its own loop.
  std::vector<int> branches;
};

struct Block {
  Rect area;      // including its sidewalks
  Rect interior;  // inside the sidewalks: lots or park
  int bx = 0, bz = 0;
  int park = -1;  // index into parks, or -1
};

struct Park {
  Rect area;
  int block = -1;
  bool hasLake = false;
  bool hasRamps = false;
};

struct Building {
  Rect footprint;
  float height = 0;
  glm::vec3 colour{};
  int layer = 12;
  std::string tag = "building";
  int block = -1;
  int place = -1;  // index into places, or -1
};

// A trigger volume: "water" is shallow (wading, splashing footsteps), "pool"
// is deep (swimming, drowning).
struct WaterVolume {
  Rect area;
  float bottomY = 0, topY = 0;
  std::string tag;
};

struct Ramp {
  glm::vec3 position{};  // centre of its foot print, on the ground
  float heading = 0;     // degrees about +y, 0 faces +z; it rises along its heading
  float width = 0, length = 0, height = 0;
};

enum class PropKind { Lamp, Tree, Bench, Hydrant };

struct Prop {
  PropKind kind;
  glm::vec3 position{};
  float heading = 0;
};

struct SpecialPlace {
  PlaceKind kind;
  std::string name;
  int building = -1;
  glm::vec3 door{};      // middle of the front face, on the ground
  glm::vec3 entrance{};  // on the sidewalk in front of the door
  float facing = 0;      // degrees; the way out of the door
  bool hasInterior = false;
  Rect interior;  // inside the walls
};

// Things lying about for the hero to walk into: a health bag refills him,
// a bundle of money pays a few coins.
enum class PickupKind { HealthBag, Money };

struct Pickup {
  PickupKind kind;
  glm::vec3 position{};  // on the ground
};

enum class VehicleSpawnKind { Traffic, Parked, Showroom };

struct VehicleSpawn {
  VehicleSpawnKind kind;
  glm::vec3 position{};
  float heading = 0;
  int node = -1;  // the path node it starts on, for traffic; the lane a parked car stands beside
};

struct PointOfInterest {
  std::string name;
  glm::vec3 position{};
};

struct Bounds {
  glm::vec3 min{}, max{};
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
           p.z <= max.z;
  }
};

struct CityLayout {
  uint64_t seed = 0;
  CityTuning tuning;
  Bounds bounds;
  Rect ground;  // the whole floor: roads, blocks and the grass margin
  Rect streets;  // the outer edges of the outer roads

  std::vector<Road> roads;
  std::vector<Intersection> intersections;
  std::vector<Block> blocks;  // index bz * blocksX + bx
  std::vector<Rect> sidewalks;
  std::vector<Park> parks;
  std::vector<PathNode> nodes;
  int loopCount = 0;

  std::vector<Building> buildings;
  std::vector<WaterVolume> water;
  std::vector<Ramp> ramps;
  std::vector<Prop> props;
  std::vector<SpecialPlace> places;

  glm::vec3 heroStart{};
  float heroHeading = 0;
  std::vector<VehicleSpawn> vehicles;
  std::vector<PointOfInterest> pointsOfInterest;
  std::vector<Pickup> pickups;

  const SpecialPlace* Place(PlaceKind kind) const {
    for (const auto& p : places)
      if (p.kind == kind) return &p;
    return nullptr;
  }
};

}  // namespace content
