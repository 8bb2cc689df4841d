/*
 * Plain result of one ray or sphere query; its pointers own nothing.
 */
#pragma once
#include "engine/core/Mathf.h"

namespace engine {

class Collider;
class RigidBody;

struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;
  vec3 point{0.f};
  vec3 normal{0.f};
  float distance = 0.f;
};

}  // namespace engine
