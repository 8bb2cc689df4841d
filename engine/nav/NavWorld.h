#pragma once
// The navigation of one scene: its mesh, built from the scene's static
// colliders on first use, and the crowd that moves every NavAgent on it.
// Reached as scene.System<NavWorld>().
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavAgent;
class NavObstacle;

class NavWorld : public SceneSystem {
 public:
  explicit NavWorld(Scene& scene);
  ~NavWorld() override;

  // Set these before the first agent, query or build.
  NavBuildSettings settings;
  // Where built meshes are cached; empty turns the cache off.
  std::string cacheDirectory;
  int maxAgents = 1024;  // agents and obstacles together
  // Paths planned per frame at most; the rest wait with pathPending set.
  int pathsPerFrame = 64;

  // Builds from the scene's static colliders unless a mesh exists already.
  NavMesh* EnsureBuilt();
  // Builds again from the scene (after its static geometry changed); agents
  // keep their places and plan again.
  NavMesh* Rebuild();
  NavMesh* BuildFrom(const NavInputGeometry& geometry);
  NavMesh* mesh() const { return mesh_.get(); }
  const NavBuildReport& lastBuild() const { return report_; }

  // Every enabled, solid collider with no rigid body: all of them block,
  // those under a NavWalkable give floor.
  static void GatherSceneGeometry(const Scene& scene, NavInputGeometry& out);

  // The mesh's queries, building it first if needed.
  bool SamplePosition(const vec3& point, float maxDistance, int areaMask, NavMeshHit& hit);
  bool RandomPointAround(const vec3& center, float radius, vec3& result, int areaMask = NavAreas::kAllAreas);

  void FrameUpdate(float dt) override;

  int agentCount() const { return int(agents_.size()); }

  // --- used by NavAgent and NavObstacle -------------------------------------
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);
  // Leaves the crowd and joins again at position (snapped to the mesh).
  bool Place(NavAgent& agent, const vec3& position);

 private:
  struct Crowd;
  void ResetCrowd();
  void Join(NavAgent& agent, const vec3& position);
  void Join(NavObstacle& obstacle);
  void Plan(NavAgent& agent);
  void Steer(NavAgent& agent);
  void FollowPlanOnly(NavAgent& agent, float dt);
  void Collect(NavAgent& agent, float dt);
  void Follow(NavAgent& agent);
  int FilterFor(int areaMask);

  Scene& scene_;
  std::unique_ptr<NavMesh> mesh_;
  NavBuildReport report_;
  std::unique_ptr<Crowd> crowd_;
  bool built_ = false;
  std::vector<NavAgent*> agents_;
  std::vector<NavObstacle*> obstacles_;
  std::vector<int> filterMasks_;
};

}  // namespace engine
