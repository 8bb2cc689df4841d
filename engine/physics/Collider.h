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
}

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports enter, stay and exit instead of colliding. May be
  // flipped at run time; queries and the next step see it at once.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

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
};

}  // namespace engine
