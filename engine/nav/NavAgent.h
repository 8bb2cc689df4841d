#pragma once
// Walks its object over the scene's navigation mesh: give it a destination
// and the crowd steers it there around walls, other agents and obstacles,
// writing the position to the transform each frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavAgent : public Component {
 public:
  float speed = 3.5f;          // top speed, m/s
  float acceleration = 8.f;    // m/s^2
  float angularSpeed = 360.f;  // degrees/s the transform turns toward its heading
  float radius = 0.4f;
  float height = 1.8f;
  float stoppingDistance = 0.f;  // stops this short of the destination
  int areaMask = NavAreas::kAllAreas;
  // True: the crowd walks the agent and writes its transform each frame.
  // False: something else moves the object (a character motor steered by
  // desiredVelocity) and the crowd's copy follows the transform each frame,
  // so the path, desiredVelocity and remainingDistance describe where the
  // object really is.
  bool updatePosition = true;
  bool updateRotation = true;
  // False: the agent only plans (a walker with its own motor follows the
  // corners); the crowd neither moves it nor steers others round it, and
  // costs nothing for it. Set before the agent is enabled.
  bool crowdSteering = true;

  // Plans a path on the next frame update (pathPending until then). False
  // when the agent is not on the mesh.
  bool SetDestination(const vec3& target);
  vec3 destination() const { return destination_; }
  // Along the path, not the straight line; infinity while unknown.
  float remainingDistance() const;
  vec3 desiredVelocity() const { return desiredVelocity_; }
  vec3 velocity() const { return velocity_; }
  void ResetPath();
  // Moves the agent at once (no walking), dropping its path.
  bool Warp(const vec3& position);
  bool pathPending() const { return pending_; }
  bool hasPath() const { return hasPath_; }
  // A partial path: the destination could not be reached, it ends nearest.
  bool pathPartial() const { return partial_; }
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; refeed_ = true; }
  bool isOnNavMesh() const { return crowdIndex_ >= 0 || placed_; }
  // The corners of the current path, first the start.
  const std::vector<vec3>& pathCorners() const { return corners_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;
  int crowdIndex_ = -1;
  bool placed_ = false;  // a planning-only agent found the mesh
  vec3 placedAt_{0.f};   // where it plans from
  vec3 lastBody_{0.f};
  vec3 destination_{0.f};
  vec3 velocity_{0.f};
  vec3 desiredVelocity_{0.f};
  std::vector<vec3> corners_;
  std::vector<float> remainingAfter_;  // path length from each corner to the end
  size_t corner_ = 0;                  // the corner being walked to
  vec3 fed_{0.f};                      // the short target the crowd holds
  float distanceToCorner_ = 0.f;
  float planGap_ = 0.f;  // straight distance to the destination when planned
  bool pending_ = false;
  bool hasPath_ = false;
  bool partial_ = false;
  bool stopped_ = false;
  bool refeed_ = false;
  bool braked_ = false;
  // What the crowd was last told, to push changes only.
  float pushed_[5] = {-1, -1, -1, -1, -1};
  int pushedFilter_ = -1;
};

}  // namespace engine
