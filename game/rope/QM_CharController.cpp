/*
 * Moves a character over surfaces of any tilt by keeping its own up direction, which gravity,
 * ground rays and jumps share. Each frame handles a jump first, then turns, probes below, eases
 * the up direction and body toward the surface found, and walks. A leap to a wall hands control to
 * a coroutine, and the jumping flag keeps the frame step out until it ends.
 */
#include "game/rope/QM_CharController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/touch/TouchInput.h"

using namespace engine;

void QM_CharController::Start() {
  myTransform = &transform();
  Walking() = this;
  myNormal = transform().up();
  rbody = object().GetComponent<RigidBody>();
  if (rbody) rbody->constraints |= kFreezeRotation;
  // Distance from the pivot down to the box's bottom: height 2 with centre 0.5 gives 0.5.
  if (boxCollider) distGround = boxCollider->size.y / 2 - boxCollider->center.y;
}

void QM_CharController::FixedUpdate() {
  // Scaling by mass makes the fall equally fast for light and heavy bodies.
  if (rbody) rbody->AddForce(-gravity * rbody->mass * myNormal);
}

bool QM_CharController::Cast(const vec3& from, const vec3& dir, float length, RaycastHit& hit) const {
  RayFilter filter;
  filter.ignoreBody = rbody.get();  // never its own box
  return Physics::RaycastNearest(from, dir, hit, length, filter);
}

void QM_CharController::Update() {
  if (jumping || !myTransform) return;
  const float dt = Time::deltaTime();
  if (Input::GetButtonDown("Jump")) {
    RaycastHit hit;
    // A surface ahead wins over a plain jump and needs no ground underfoot, so a leap can also
    // start in mid-air.
    if (Cast(myTransform->position(), myTransform->forward(), jumpRange, hit)) {
      JumpToWall(hit.point, hit.normal);
      return;
    }
    // isGrounded still holds the previous frame's result here, since the ground ray comes later.
    if (isGrounded && rbody) rbody->SetVelocity(rbody->velocity() + jumpSpeed * myNormal);
  }
  myTransform->Rotate(vec3(0, kits::TouchInput::GetAxis("Horizontal") * turnSpeed * dt, 0));
  RaycastHit ground;
  // The unlimited ray lets the body start aligning with a distant surface while airborne; only the
  // distance test decides grounding.
  if (Cast(myTransform->position(), -myNormal, Physics::kInfinity, ground)) {
    isGrounded = ground.distance <= distGround + deltaGround;
    surfaceNormal = ground.normal;
  } else {
    isGrounded = false;
    surfaceNormal = vec3(0, 1, 0);
  }
  myNormal = Mathf::SafeNormalize(Mathf::Lerp(myNormal, surfaceNormal, lerpSpeed * dt));
  const vec3 forward = glm::cross(myTransform->right(), myNormal);
  // The cross product vanishes when right is parallel to the normal; the old rotation is then
  // kept.
  if (glm::length(forward) > 1e-4f) {
    const quat target = Mathf::LookRotation(glm::normalize(forward), myNormal);
    myTransform->SetRotation(Mathf::Slerp(myTransform->rotation(), target, lerpSpeed * dt));
  }
  myTransform->Translate(vec3(0, 0, kits::TouchInput::GetAxis("Vertical") * moveSpeed * dt));
}

void QM_CharController::JumpToWall(const vec3& point, const vec3& normal) {
  jumping = true;
  if (rbody) rbody->isKinematic = true;
  const vec3 dstPos = point + normal * (distGround + 0.5f);
  vec3 forward = glm::cross(myTransform->right(), normal);
  if (glm::length(forward) < 1e-4f) forward = myTransform->forward();
  const quat dstRot = Mathf::LookRotation(glm::normalize(forward), normal);
  StartCoroutine(jumpTime(myTransform->position(), myTransform->rotation(), dstPos, dstRot, normal));
}

// Parameters are taken by value because the coroutine outlives JumpToWall's locals.
Routine QM_CharController::jumpTime(vec3 orgPos, quat orgRot, vec3 dstPos, quat dstRot, vec3 normal) {
  float t = 0;
  // One second whatever the distance; the last frame lands exactly.
  while (t < 1.f) {
    t += Time::deltaTime();
    myTransform->SetPosition(Mathf::Lerp(orgPos, dstPos, t));
    myTransform->SetRotation(Mathf::Slerp(orgRot, dstRot, t));
    co_await NextFrame{};
  }
  // Gravity must point at the new surface once the body is dynamic again.
  myNormal = normal;
  if (rbody) rbody->isKinematic = false;
  jumping = false;
}
