#pragma once
// Engine-internal: what a NavMesh holds. Only engine/nav sources include
// this; it is the one place Detour's types meet the engine's.
#include <memory>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

class dtCrowd;

namespace engine {

struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  ~Impl();
  // A filter passing polygons whose area bit is in areaMask.
  static dtQueryFilter Filter(int areaMask);
  // Nearest polygon within a box of the given half size.
  dtPolyRef Nearest(const vec3& p, const vec3& halfExtents, const dtQueryFilter& f, vec3& onMesh) const;
};

// Takes ownership of a filled mesh and gives it its query object.
std::unique_ptr<NavMesh> WrapNavMesh(dtNavMesh* mesh);

// The city's walkers steer round each other with the avoidance's middle
// quality: 5 directions by 2 rings, refined twice, about a third of the
// library's default samples. A crowd's avoidance was the dearest part of a
// busy sidewalk, and at walking pace the coarser choice is not seen.
void UseWalkerAvoidance(dtCrowd& crowd);

inline const float* Ptr(const vec3& v) { return &v.x; }
inline float* Ptr(vec3& v) { return &v.x; }

}  // namespace engine
