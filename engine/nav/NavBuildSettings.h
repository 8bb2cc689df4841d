#pragma once
// How a navigation mesh is voxelised and cut into tiles. Every field feeds
// the cache key, so changing one rebuilds the cached mesh.
namespace engine {

struct NavBuildSettings {
  float cellSize = 0.3f;      // voxel width in metres
  float cellHeight = 0.2f;    // voxel height
  float agentHeight = 1.8f;
  float agentRadius = 0.4f;   // the mesh keeps this far from walls
  float agentMaxClimb = 0.45f;  // a kerb, not a wall
  float agentMaxSlope = 45.f;   // degrees
  int tileSize = 96;            // cells per tile side
  float regionMinSize = 4.f;    // cells; smaller regions are dropped
  float regionMergeSize = 20.f;
  float edgeMaxLength = 12.f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.f;
  float detailSampleMaxError = 1.f;
  // Pieces of floor not joined to the largest one are cut off (the floor
  // sealed inside a building, a courtyard nobody can enter); pieces at
  // least this large (square metres) are kept too. 0 keeps only the largest.
  float keepIslandArea = 0.f;
  // Worker threads for the tile build; 0 uses the machine's cores.
  int threads = 0;
};

}  // namespace engine
