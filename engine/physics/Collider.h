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

class Collider : public Component {
 public:
  // A trigger reports enter, stay and exit instead of colliding.
  bool isTrigger = false;

  // The rigid body this collider moves with (on its object or a parent), or
  // null for static geometry.
  RigidBody* attachedRigidbody() const;
  // World-space axis-aligned bounds.
  void GetBounds(vec3& min, vec3& max) const;
  // Appends this collider's surface as world-space triangles: xyz triples in
  // vertices, three vertex indices per triangle in indices (offset by what
  // vertices already held). The navigation mesh builds from this.
  virtual void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const = 0;
};

}  // namespace engine
