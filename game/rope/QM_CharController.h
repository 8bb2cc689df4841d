#pragma once
// A character that walks on any surface, floors, walls and ceilings alike.
// It keeps its own "up" (myNormal), pulls itself toward the surface under
// its feet with its own gravity (the world's is off on its body), turns its
// body smoothly onto that surface, and on "Jump" either leaps onto a
// surface ahead within jumpRange (a one-second glide, input ignored) or
// jumps off the one it stands on.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class BoxCollider;
class RigidBody;
class Transform;
}  // namespace engine

class QM_CharController : public engine::Component {
 public:
  float moveSpeed = 6;
  float turnSpeed = 90;
  float lerpSpeed = 10;
  float gravity = 10;
  float deltaGround = 0.2f;
  float jumpSpeed = 10;
  float jumpRange = 10;
  bool isGrounded = false;
  engine::vec3 surfaceNormal{0, 1, 0};
  engine::vec3 myNormal{0, 1, 0};
  float distGround = 0;
  bool jumping = false;
  engine::Ref<engine::BoxCollider> boxCollider;  // set by the scene

  // Takes the body, freezes its rotation and measures the feet.
  void Start() override;
  // Its own gravity, toward the surface it stands on.
  void FixedUpdate() override;
  // Jump or leap, turn, find the ground, align, walk.
  void Update() override;

  void JumpToWall(const engine::vec3& point, const engine::vec3& normal);

  // The walker that started last, for the status line; empty once it is gone.
  static engine::Ref<QM_CharController>& Walking() {
    static engine::Ref<QM_CharController> walking;
    return walking;
  }

 private:
  engine::Routine jumpTime(engine::vec3 orgPos, engine::quat orgRot, engine::vec3 dstPos, engine::quat dstRot,
                           engine::vec3 normal);
  bool Cast(const engine::vec3& from, const engine::vec3& dir, float length, engine::RaycastHit& hit) const;
  engine::Transform* myTransform = nullptr;
  engine::Ref<engine::RigidBody> rbody;
};
