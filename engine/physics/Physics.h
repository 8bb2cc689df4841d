#pragma once
// Project-wide physics settings and queries on the active scene's world.
#include <limits>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/physics/RayFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static vec3 gravity() { return gravity_; }
  static void SetGravity(const vec3& g);
  // Whether ray casts and overlaps report trigger colliders.
  static inline bool queriesHitTriggers = true;

  // The 32x32 layer collision matrix; symmetric, everything collides by default.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static uint32_t CollisionMaskOf(int layer);
  static uint64_t matrixVersion() { return matrixVersion_; }
  // Back to the defaults (tests start from here).
  static void Reset();

  static PhysicsWorld& world();  // of the active scene
  static bool Raycast(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = ~0u);
  static bool Raycast(const vec3& origin, const vec3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = ~0u);
  static bool RaycastNearest(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance,
                             const RayFilter& filter);
  static std::vector<RaycastHit> RaycastAll(const vec3& origin, const vec3& direction, float maxDistance = kInfinity,
                                            uint32_t layerMask = ~0u);
  static bool SphereCast(const vec3& origin, float radius, const vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, uint32_t layerMask = ~0u);
  static std::vector<Collider*> OverlapSphere(const vec3& centre, float radius, uint32_t layerMask = ~0u);
  static std::vector<RigidBody*> BodiesNear(const vec3& centre, float radius, uint32_t layerMask = ~0u);

  static constexpr float kFixedStep = 0.02f;

 private:
  static inline vec3 gravity_{0.f, -9.81f, 0.f};
  static inline uint32_t matrix_[32] = {};
  static inline bool matrixInit_ = false;
  static inline uint64_t matrixVersion_ = 1;
  static void InitMatrix();
};

}  // namespace engine
