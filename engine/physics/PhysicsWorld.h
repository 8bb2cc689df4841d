#pragma once
// The physics of one scene, reached through scene.System<PhysicsWorld>().
// Each fixed step it pushes moved transforms and changed settings to the
// library, steps once by the fixed dt, writes body poses back and buffers
// the contacts; AfterFixedStep hands enter / stay / exit to the components.
// Game code is never called from inside the library's step.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/RayFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Scene;
class SceneObject;
class Collider;
class RigidBody;
class Joint;

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  void AfterFixedStep() override;

  // Queries see colliders enabled this frame at once; transforms moved by
  // game code reach the world at the next step, or at SyncTransforms().
  void SyncTransforms();
  bool Raycast(const vec3& origin, const vec3& direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ~0u);
  // The nearest hit the filter lets through, found without collecting the
  // others: what wheels, sensors and ground checks want.
  bool RaycastNearest(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance,
                      const RayFilter& filter);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const vec3& origin, const vec3& direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     uint32_t layerMask = ~0u);
  bool SphereCast(const vec3& origin, float radius, const vec3& direction, RaycastHit& hit,
                  float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ~0u);
  std::vector<Collider*> OverlapSphere(const vec3& centre, float radius, uint32_t layerMask = ~0u);
  // The rigid bodies whose bounds come within radius of centre, judged by
  // the bounds the broadphase keeps: a look round for what is coming, which
  // needs bodies, not the exact test OverlapSphere makes of every collider
  // (a street's kerbs and walls included).
  std::vector<RigidBody*> BodiesNear(const vec3& centre, float radius, uint32_t layerMask = ~0u);
  // Every rigid body in the world (enabled, on an active object), in the
  // order they joined: a sweep over bodies without a search of the scene.
  std::vector<RigidBody*> bodies() const;

  // Engine-internal: colliders and bodies join and leave from OnEnable /
  // OnDisable (dispatching exits) and their destructors (silently).
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c, bool dispatchExits);
  void MarkDirty(Collider& c);
  void TriggerLayersChanged(Collider& c);
  void AddBody(RigidBody& b);
  void RemoveBody(RigidBody& b);
  void ApplyBodySettings(RigidBody& b);
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);
  bool JointActing(const Joint& j) const;
  void OnObjectReparented(SceneObject& object) override;

  // What the last sync looked at: library objects whose pose or layer was
  // checked, against all of them (benchmarks and tests read this).
  struct SyncStats {
    int poseChecks = 0;
    int entries = 0;
    int bodies = 0;
  };
  SyncStats lastSync() const;
  // Time spent in steps and ray queries, and the part of it inside the
  // library, summed while timing is on (benchmarks turn it on; off, the
  // clock is never read).
  struct Timing {
    double totalSeconds = 0.0;
    double librarySeconds = 0.0;
  };
  void SetTiming(bool on);
  Timing timing() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
