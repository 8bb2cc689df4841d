#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace engine {

RigidBody* Collider::attachedRigidbody() const {
  return object().GetComponentInParent<RigidBody>();
}

}  // namespace engine
