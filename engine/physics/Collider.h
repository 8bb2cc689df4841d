#pragma once
// Base of the box, sphere, capsule and static mesh colliders. A collider
// takes its layer from its object; colliders on the children of a rigid
// body form one compound body with it. Without a rigid body above it a
// collider is static.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine {

class RigidBody;
class PhysicsWorld;
namespace detail {
struct BuiltShape;
struct BodyEntry;
}

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports enter, stay and exit instead of colliding. May be
  // flipped at run time; queries and the next step see it at once.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  // The layers whose colliders a trigger meets at all, within what the
  // layer matrix allows (all of them by default; solid colliders ignore
  // it). A trigger that only listens for people and cars, told so, never
  // pairs with the city's roads and kerbs, so the library never builds
  // those manifolds. May be changed at run time; the next step re-pairs.
  uint32_t triggerLayers() const { return triggerLayers_; }
  void SetTriggerLayers(uint32_t mask);

  // The rigid body this collider moves with (on its object or a parent), or
  // null for static geometry.
  RigidBody* attachedRigidbody() const;
  // World-space axis-aligned bounds.
  void GetBounds(vec3& min, vec3& max) const;
  // Appends this collider's surface as world-space triangles: xyz triples in
  // vertices, three vertex indices per triangle in indices (offset by what
  // vertices already held). The navigation mesh builds from this.
  virtual void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const = 0;

  // Shape fields (size, radius, mesh...) and the object's scale are read
  // when the collider joins the world; call this after changing them on an
  // enabled collider.
  void Refresh();

  // Subclasses that override these must call the base.
  void OnEnable() override;
  void OnDisable() override;

  // Engine-internal: the physics world builds the library shape, scaled by
  // the object's lossy scale, centred on its own origin.
  virtual void BuildShape(detail::BuiltShape& out, const vec3& scale) const = 0;
  // Where that shape sits in the object's frame, unscaled.
  virtual vec3 ShapeCenter() const { return vec3(0.f); }

 protected:
  // Bounds in the object's local frame (center applied, unscaled).
  virtual void LocalBounds(vec3& min, vec3& max) const = 0;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  // When it joined its world: orders the two sides of a contact the same
  // way on every run, where addresses change with the heap's history.
  uint64_t joined_ = 0;
  bool isTrigger_ = false;
  uint32_t triggerLayers_ = ~0u;
  // The world's own bookkeeping, kept here so a contact or a ray finds it
  // without a lookup: the library object it belongs to, the body it moves
  // with, whether it waits for a rebuild, and which contact kinds its
  // listeners hear as of a structure version (0: never asked).
  detail::BodyEntry* entry_ = nullptr;
  RigidBody* boundBody_ = nullptr;
  bool dirty_ = false;
  uint64_t heardVersion_ = 0;
  uint32_t heardKinds_ = 0;
};

}  // namespace engine
