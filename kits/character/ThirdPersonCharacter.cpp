#include "kits/character/ThirdPersonCharacter.h"

#include <cassert>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/traffic/RayTally.h"

namespace kits {

using engine::vec3;
namespace Mathf = engine::Mathf;

namespace {
// The ground and headroom rays start this far above the feet, inside the
// capsule, so the character's own collider never answers them.
constexpr float kRayLift = 0.1f;
// Pushes shorter than this are no push: a stick at rest reads a hair off zero.
constexpr float kDeadPush = 1e-3f;
// Below this speed the feet shuffle rather than step.
constexpr float kStepSpeed = 0.3f;

vec3 Flat(const vec3& v) { return vec3(v.x, 0.f, v.z); }
}  // namespace

// ---------------------------------------------------------------- lifecycle

void ThirdPersonCharacter::Awake() {
  body_ = GetComponent<engine::RigidBody>();
  capsule_ = GetComponent<engine::CapsuleCollider>();
  animator_ = GetComponent<engine::Animator>();
  audio_ = GetComponent<engine::AudioSource>();
  assert(body_ && "ThirdPersonCharacter needs a RigidBody on its object");
  assert(capsule_ && "ThirdPersonCharacter needs a CapsuleCollider on its object");
  // The motor alone decides which way the character faces; contacts must
  // never tip or spin it.
  body_->constraints |= engine::kFreezeRotation;
  standingHeight_ = capsule_->height;
  standingCenter_ = capsule_->center;
  groundCheckNow_ = m_GroundCheckDistance;
  stepDistance_ = m_StrideLength * 0.5f;
}

void ThirdPersonCharacter::OnDisable() {
  heldMove_ = vec3(0.f);
  heldCrouch_ = false;
  movedSinceStep_ = false;
  if (body_ && body_->isActiveAndEnabled() && !body_->isKinematic) {
    const vec3 v = body_->velocity();
    body_->SetVelocity(vec3(0.f, v.y, 0.f));
  }
}

void ThirdPersonCharacter::FixedUpdate() {
  if (!body_ || !capsule_) return;
  // Persons decide a few times a second; between their calls the last
  // move holds, as a walker keeps walking between glances at the path.
  if (!movedSinceStep_) Step(heldMove_, heldCrouch_, false);
  movedSinceStep_ = false;
  if (!grounded_ && !body_->isKinematic && body_->useGravity) {
    // The world already pulls at 1 g; a character falls harder than a crate
    // so a jump is short and snappy rather than floaty.
    body_->AddForce(engine::Physics::gravity() * (m_GravityMultiplier - 1.f),
                    engine::ForceMode::Acceleration);
  }
  PaceFootsteps();
}

// ---------------------------------------------------------------- the move

void ThirdPersonCharacter::Move(const vec3& move, bool crouch, bool jump) {
  if (!isActiveAndEnabled() || !body_ || !capsule_) return;
  heldMove_ = move;
  heldCrouch_ = crouch;
  movedSinceStep_ = true;
  Step(move, crouch, jump);
}

void ThirdPersonCharacter::Step(vec3 move, bool crouch, bool jump) {
  const float dt = engine::Time::fixedDeltaTime();
  move = Flat(move);
  if (glm::length(move) > 1.f) move = glm::normalize(move);
  CheckGround();

  // How far the push lies off the character's facing, and how much of it
  // is ahead: the turn and forward blend of the animator.
  const vec3 local = transform().InverseTransformDirection(move);
  const bool pushed = glm::length(move) > kDeadPush;
  turnAmount_ = pushed ? std::atan2(local.x, local.z) : 0.f;
  forwardAmount_ = pushed ? std::max(0.f, local.z) : 0.f;

  // Turn toward the push: slowly on the spot, quickly on the run, as a
  // person pivots harder when already moving.
  if (pushed) {
    const float turnSpeed = Mathf::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, forwardAmount_);
    const float maxTurn = turnSpeed * dt;
    const float yaw = Mathf::Clamp(turnAmount_ * Mathf::Rad2Deg, -maxTurn, maxTurn);
    transform().SetRotation(Mathf::AngleAxis(yaw, vec3(0, 1, 0)) * transform().rotation());
  }

  ScaleCapsuleForCrouching(crouch);

  if (!body_->isKinematic) {
    vec3 velocity = body_->velocity();
    float speed = m_MoveSpeed * m_MoveSpeedMultiplier;
    if (crouching_) speed *= m_CrouchSpeedFactor;
    const vec3 wanted = move * speed;
    if (grounded_) {
      velocity.x = wanted.x;
      velocity.z = wanted.z;
      // Only a standing character on the ground can push off; a crouch
      // holds him down and a jump in the air is simply refused.
      if (jump && !crouch && !crouching_) {
        velocity.y = m_JumpPower;
        grounded_ = false;
        groundCheckNow_ = 0.01f;
      }
    } else {
      // In the air the push only nudges the flight: a share of it per
      // 0.02 s step, scaled to the step actually taken.
      const float share =
          1.f - std::pow(1.f - Mathf::Clamp01(m_AirControl), dt / engine::Physics::kFixedStep);
      const vec3 flat = Mathf::Lerp(Flat(velocity), wanted, share);
      velocity.x = flat.x;
      velocity.z = flat.z;
    }
    body_->SetVelocity(velocity);
  }
  UpdateAnimator(move);
}

// ---------------------------------------------------------------- ground

// Solid things only, and never his own capsule or what he carries.
engine::RayFilter ThirdPersonCharacter::OwnRayFilter() const {
  engine::RayFilter f;
  f.ignoreBody = body_.get();
  return f;
}

void ThirdPersonCharacter::CheckGround() {
  if (groundCheckEvery > 1) {
    if (groundSkipped_ < 0) groundSkipped_ = int(object().id() % uint64_t(groundCheckEvery));
    // Still on level ground and neither rising nor falling: the floor of
    // the last look is the floor now. A step off a kerb falls fast enough
    // to be looked at again within a step.
    const bool level = grounded_ && groundNormal_.y > 0.99f && std::fabs(body_->velocity().y) < 0.2f;
    if (level && ++groundSkipped_ < groundCheckEvery) return;
    groundSkipped_ = 0;
  }
  ++RayTally::ground;
  const vec3 origin = transform().position() + vec3(0.f, kRayLift, 0.f);
  // A water trigger around the feet is not something to stand on.
  engine::RaycastHit hit;
  const bool found =
      engine::Physics::RaycastNearest(origin, vec3(0, -1, 0), hit, kRayLift + groundCheckNow_, OwnRayFilter());
  if (found) groundNormal_ = hit.normal;
  const float vy = body_->velocity().y;
  // Rising from a jump is never "on the ground", even where the ray still
  // touches the floor in the first step of the take-off.
  grounded_ = found && !(vy > 0.5f && groundCheckNow_ < m_GroundCheckDistance);
  if (!grounded_) groundNormal_ = vec3(0, 1, 0);
  // Once falling, look the full distance again, so a landing is caught a
  // little before the feet touch.
  if (vy <= 0.f) groundCheckNow_ = m_GroundCheckDistance;
}

// ---------------------------------------------------------------- crouch

void ThirdPersonCharacter::ScaleCapsuleForCrouching(bool crouch) {
  if (grounded_ && crouch) {
    if (crouching_) return;
    capsule_->height = standingHeight_ * 0.5f;
    capsule_->center = standingCenter_ * 0.5f;
    capsule_->Refresh();
    crouching_ = true;
    return;
  }
  // Standing up under a table or a low beam would push the head through
  // it: stay down until the way up is clear.
  if (!crouching_ || HeadroomBlocked()) return;
  capsule_->height = standingHeight_;
  capsule_->center = standingCenter_;
  capsule_->Refresh();
  crouching_ = false;
}

bool ThirdPersonCharacter::HeadroomBlocked() const {
  const vec3 feet = transform().position() + vec3(0.f, kRayLift, 0.f);
  const float reach = standingHeight_ - kRayLift;
  // The centre and four points round the body: a ledge over one shoulder
  // blocks as surely as one over the head.
  const float r = capsule_->radius * 0.7f;
  const vec3 offsets[] = {{0, 0, 0}, {r, 0, 0}, {-r, 0, 0}, {0, 0, r}, {0, 0, -r}};
  engine::RaycastHit hit;
  for (const vec3& o : offsets) {
    ++RayTally::ground;
    if (engine::Physics::RaycastNearest(feet + o, vec3(0, 1, 0), hit, reach, OwnRayFilter())) return true;
  }
  return false;
}

// ---------------------------------------------------------------- animator

void ThirdPersonCharacter::UpdateAnimator(const vec3& move) {
  if (!animator_ || !animator_->isActiveAndEnabled()) return;
  const float dt = engine::Time::fixedDeltaTime();
  // A tenth of a second of damping: the blend follows the stick without
  // snapping between walk and idle on every twitch.
  animator_->SetFloat("Forward", forwardAmount_, 0.1f, dt);
  animator_->SetFloat("Turn", turnAmount_, 0.1f, dt);
  animator_->SetBool("Crouch", crouching_);
  animator_->SetBool("OnGround", grounded_);
  if (!grounded_) {
    animator_->SetFloat("Jump", body_->velocity().y);
  } else {
    // Which foot leads if a jump starts now: the run cycle's left foot is
    // forward in the first half of the cycle (shifted by a fifth so the
    // choice is made as the foot plants, not as it lifts).
    const float cycle = Mathf::Repeat(animator_->normalizedTime() + 0.2f, 1.f);
    const float leg = (cycle < 0.5f ? 1.f : -1.f) * forwardAmount_;
    animator_->SetFloat("JumpLeg", leg);
  }
  // On the ground the walk cycle keeps pace with the feet, so a sprint
  // plays faster; in the air the jump pose plays at its own rate.
  const bool walking = grounded_ && glm::length(move) > kDeadPush;
  animator_->speed = walking ? m_AnimSpeedMultiplier * m_MoveSpeedMultiplier : 1.f;
}

// ---------------------------------------------------------------- footsteps

void ThirdPersonCharacter::PaceFootsteps() {
  const float speed = glm::length(Flat(body_->velocity()));
  if (!grounded_ || speed < kStepSpeed) {
    // Half a stride in hand, so the first step of a walk sounds soon
    // after the start and not a full stride later.
    stepDistance_ = m_StrideLength * 0.5f;
    return;
  }
  // Steps come a stride apart, so the interval is stride / speed: a sprint
  // patters, a crouched creep is slow.
  stepDistance_ += speed * engine::Time::fixedDeltaTime();
  if (stepDistance_ < m_StrideLength) return;
  stepDistance_ -= m_StrideLength;
  lastFootstepSurface_ = CurrentFootstepSurface();
  const auto& clips = footstepClips.For(lastFootstepSurface_);
  if (clips.empty() || !audio_ || !audio_->isActiveAndEnabled()) return;
  const engine::AudioClipPtr& clip = clips[size_t(engine::Random::Range(0, int(clips.size())))];
  if (!clip) return;
  audio_->PlayOneShot(clip, m_FootstepVolume);
  lastFootstepClip_ = clip;
  ++footstepCount_;
}

}  // namespace kits
