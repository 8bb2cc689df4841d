#pragma once
// Every number that shapes the generated city, together, as data. The
// generator reads nothing else, so a different city is a different table.
#include <array>
#include <string>

#include <glm/vec3.hpp>

namespace content {

enum class PlaceKind { Gym, DanceClub, House, GunShop, Showroom, Garage, PizzaShop };
inline constexpr int kPlaceKindCount = 7;

struct PlaceTuning {
  PlaceKind kind;
  const char* name;
  float width;   // along the front face
  float depth;   // from the front face inward
  float height;
  bool hasInterior;  // the builder hollows it into rooms the hero can walk into
  glm::vec3 colour;
};

struct CityTuning {
  // Street grid.
  int blocksX = 8;
  int blocksZ = 8;
  float blockSize = 64.0f;  // one block including its sidewalks
  float laneWidth = 3.5f;   // two lanes make a road
  float sidewalkWidth = 4.0f;
  float sidewalkHeight = 0.15f;  // the curb
  float margin = 20.0f;          // grass around the outer road
  float nodeSpacing = 16.0f;     // longest gap between traffic path nodes

  // Lots and buildings.
  int lotsX = 2;
  int lotsZ = 2;
  float alleyWidth = 4.0f;  // between lots of one block
  float setbackMin = 1.0f;
  float setbackMax = 4.0f;
  float heightMin = 8.0f;
  float heightDowntown = 90.0f;  // tallest at the centre of the grid
  float heightOutskirts = 24.0f;  // tallest at the edge
  int layerLow = 12;   // the two building layers the cameras and rays tell apart
  int layerHigh = 23;
  float highLayerAbove = 30.0f;  // buildings taller than this go on layerHigh

  // Parks: the first holds the lake, the second the ramps.
  int parkCount = 4;
  float lakeShore = 6.0f;  // grass between the park's sidewalk and the water
  float shallowRim = 5.0f;  // width of the wading ring around the deep water
  float shallowDepth = 0.6f;
  float deepDepth = 3.5f;

  int rampCount = 4;
  float rampWidth = 5.0f;
  float rampLength = 12.0f;
  float rampHeight = 2.5f;

  // Props along the sidewalks.
  float lampSpacing = 20.0f;
  float treeChance = 0.6f;   // between two lamps
  float benchChance = 0.25f;
  float hydrantChance = 0.15f;
  float keepClearOfDoors = 3.0f;
  float keepClearOfCorners = 5.0f;
  int parkTrees = 10;

  // Traffic: cars present from the start, and the spawner that keeps the
  // streets busy round the player.
  int startVehicles = 12;
  float startVehicleSpacing = 30.0f;
  int trafficMaxCars = 20;
  float trafficSpawnRadius = 120.0f;    // new cars appear on nodes within this distance
  float trafficDespawnRadius = 180.0f;  // and vanish beyond this one
  float trafficMinSpawnDistance = 40.0f;  // never in plain sight right beside the player

  std::array<PlaceTuning, kPlaceKindCount> places = {{
      {PlaceKind::Gym, "gym", 20, 18, 8, true, {0.75f, 0.32f, 0.25f}},
      {PlaceKind::DanceClub, "dance club", 22, 20, 9, true, {0.25f, 0.18f, 0.45f}},
      {PlaceKind::House, "house", 12, 12, 7, true, {0.90f, 0.85f, 0.70f}},
      {PlaceKind::GunShop, "gun shop", 12, 12, 6, true, {0.35f, 0.38f, 0.32f}},
      {PlaceKind::Showroom, "car showroom", 24, 18, 8, true, {0.80f, 0.85f, 0.90f}},
      {PlaceKind::Garage, "garage", 14, 14, 6, true, {0.55f, 0.55f, 0.58f}},
      {PlaceKind::PizzaShop, "pizza shop", 12, 10, 6, true, {0.85f, 0.55f, 0.25f}},
  }};

  std::array<glm::vec3, 8> buildingPalette = {{
      {0.78f, 0.75f, 0.70f}, {0.62f, 0.64f, 0.68f}, {0.70f, 0.58f, 0.48f}, {0.55f, 0.60f, 0.66f},
      {0.82f, 0.80f, 0.74f}, {0.48f, 0.50f, 0.55f}, {0.72f, 0.66f, 0.56f}, {0.60f, 0.52f, 0.50f},
  }};

  float RoadWidth() const { return 2.0f * laneWidth; }
  float Pitch() const { return blockSize + RoadWidth(); }
};

}  // namespace content
