#pragma once
// Turns triangles into a tiled navigation mesh, optionally through an
// on-disk cache keyed by the geometry and the settings.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"

namespace engine {

struct NavBuildReport {
  bool fromCache = false;
  int tilesBuilt = 0;        // tiles voxelised this call (0 on a cache hit)
  int islandPolygonsCut = 0;  // polygons cut off from the main network
  std::string cacheFile;     // empty without a cache directory
};

class NavMeshBuilder {
 public:
  // Null when nothing in the geometry is walkable.
  static std::unique_ptr<NavMesh> Build(const NavInputGeometry& geometry, const NavBuildSettings& settings = {},
                                        NavBuildReport* report = nullptr);
  // Loads cacheDirectory/<key>.nav when it holds a sound mesh for exactly
  // this input; otherwise builds and writes it. A damaged file is rebuilt.
  static std::unique_ptr<NavMesh> BuildCached(const NavInputGeometry& geometry, const NavBuildSettings& settings,
                                              const std::string& cacheDirectory, NavBuildReport* report = nullptr);
  static uint64_t CacheKey(const NavInputGeometry& geometry, const NavBuildSettings& settings);
};

}  // namespace engine
