#pragma once
// Engine-internal: the library types behind the physics layer. Included by
// the physics .cpp files only, never by a public header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

namespace detail {

inline btVector3 ToBt(const vec3& v) { return btVector3(v.x, v.y, v.z); }
inline vec3 FromBt(const btVector3& v) { return vec3(float(v.x()), float(v.y()), float(v.z())); }
inline btQuaternion ToBt(const quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline quat FromBt(const btQuaternion& q) { return quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

struct BuiltShape {
  // Declared so the mesh outlives the shape that reads it.
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btCollisionShape> shape;
};

// One library object: a rigid body's compound, or a lone collider (static,
// or a trigger riding along with its object).
struct BodyEntry {
  RigidBody* rb = nullptr;     // set for a body entry
  Collider* solo = nullptr;    // set for a lone collider entry
  RigidBody* owner = nullptr;  // the body a lone trigger rides with, if any
  std::vector<Collider*> colliders;
  std::vector<BuiltShape> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::unique_ptr<btRigidBody> body;
  bool dirty = true;  // compound needs rebuilding
  bool inWorld = false;
  int layer = 0;
  vec3 lastPos{0.f};
  quat lastRot{1.f, 0.f, 0.f, 0.f};
  vec3 preVelocity{0.f};
  // Settings as last applied, to notice plain field writes.
  float mass = -1.f, drag = -1.f, angularDrag = -1.f, sleepThreshold = -1.f;
  bool useGravity = false, kinematic = false;
  uint32_t constraints = ~0u;
  bool hasMoveTarget = false;
  vec3 movePos{0.f};
  quat moveRot{1.f, 0.f, 0.f, 0.f};
  bool hasMoveRot = false;
  // The object whose moves and layer the world hears about, once built.
  SceneObject* root = nullptr;
  bool queued = false;  // waiting in the world's list of moved entries
  bool settled = false;  // queued only by the write of its pose from the library
  bool meetsChanged = false;  // a trigger's layers changed: pair it anew
  int raySlot = -1;            // its place in the world's ray grid
  bool pendingBuild = false;
  // The contact kinds its colliders' objects listen for, as of a version
  // of the scene's structure (SceneObject::structureVersion() + 1).
  uint64_t heardVersion = 0;
  uint32_t heardKinds = 0;

  // The body this entry moves with: its own, or the one a trigger rides.
  RigidBody* Bound() const { return rb ? rb : owner; }

  Collider* ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (colliders.size() == 1 || childIndex < 0 || childIndex >= int(colliders.size())) return colliders[0];
    return colliders[size_t(childIndex)];
  }
};

}  // namespace detail
}  // namespace engine
