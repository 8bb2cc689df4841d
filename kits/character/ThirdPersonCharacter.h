#pragma once
// The third-person character motor: moves, turns and animates a walking
// character from a move vector. The hero's player control and the city's
// persons drive it the same way, through Move(); the motor owns everything
// below that call: ground check, jump, crouch, gravity, the locomotion
// parameters of the character's animator and the footstep sounds.
//
// It needs, on its own object: a RigidBody (its rotation is frozen here, the
// motor turns the character itself) and a CapsuleCollider standing on the
// object's origin (centre at half its height). An Animator and an
// AudioSource are optional; without them the character moves in silence.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/physics/RayFilter.h"
#include "kits/character/Footsteps.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class RigidBody;
}  // namespace engine

namespace kits {

class ThirdPersonCharacter : public engine::Component {
 public:
  // --- tuning, set by the builder ------------------------------------------
  float m_MoveSpeed = 3.0f;              // metres per second for a full push at multiplier 1
  float m_MoveSpeedMultiplier = 1.0f;    // the caller's pace: sprinting raises it
  float m_AnimSpeedMultiplier = 1.0f;    // the walk cycle's playback rate at multiplier 1
  float m_MovingTurnSpeed = 360.0f;      // degrees per second at a full forward push
  float m_StationaryTurnSpeed = 180.0f;  // degrees per second when turning on the spot
  float m_JumpPower = 6.0f;              // upward speed a jump starts with, m/s
  float m_GravityMultiplier = 2.0f;      // gravity in the air, times the world's
  float m_AirControl = 0.2f;             // share of the push a step in the air takes on, 0..1
  float m_CrouchSpeedFactor = 0.5f;      // a crouched walk covers half the ground
  float m_GroundCheckDistance = 0.2f;    // how far below the feet ground still counts
  // Standing or walking on level ground, the floor is looked for every this
  // many steps (each character on its own turn); 1 looks every step. A
  // crowd's walkers need not probe a flat pavement fifty times a second.
  int groundCheckEvery = 1;
  float m_StrideLength = 1.4f;           // metres between two footsteps (the step interval is stride / speed)
  float m_FootstepVolume = 0.6f;         // one-shot scale of a footstep
  FootstepClips footstepClips;

  // Called once per physics step (or less often: the last move holds until
  // the next call) with a camera-relative direction on the ground plane; a
  // length above 1 is cut to 1. crouch is held; jump is a request that the
  // motor grants only on the ground and standing. A disabled motor ignores
  // the call.
  void Move(const engine::vec3& move, bool crouch, bool jump);

  // --- what the motor decided, for the caller and the tests ---------------
  bool isGrounded() const { return grounded_; }
  bool isCrouching() const { return crouching_; }
  float forwardAmount() const { return forwardAmount_; }
  float turnAmount() const { return turnAmount_; }  // radians left (-) or right (+) of facing
  engine::vec3 groundNormal() const { return groundNormal_; }
  int footstepCount() const { return footstepCount_; }
  FootstepSurface lastFootstepSurface() const { return lastFootstepSurface_; }
  const engine::AudioClip* lastFootstepClip() const { return lastFootstepClip_.get(); }

  // Called once the builder has added every component: takes the body,
  // capsule, animator and audio source, freezes the body's rotation and
  // remembers the standing capsule.
  void Awake() override;
  // Holds the last move between calls, adds the extra gravity in the air
  // and paces the footsteps; runs every physics step before the world moves.
  void FixedUpdate() override;
  // Stops the walk: a character whose motor is switched off (seated in a
  // car, shooting at a standstill, dead) does not slide on.
  void OnDisable() override;

 private:
  void Step(engine::vec3 move, bool crouch, bool jump);
  void CheckGround();
  void ScaleCapsuleForCrouching(bool crouch);
  bool HeadroomBlocked() const;
  void UpdateAnimator(const engine::vec3& move);
  void PaceFootsteps();
  engine::RayFilter OwnRayFilter() const;

  engine::Ref<engine::RigidBody> body_;
  engine::Ref<engine::CapsuleCollider> capsule_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::AudioSource> audio_;

  float standingHeight_ = 1.8f;
  engine::vec3 standingCenter_{0.f, 0.9f, 0.f};
  float groundCheckNow_ = 0.2f;
  int groundSkipped_ = -1;  // shortened right after a jump so the take-off is not read as ground
  bool grounded_ = true;
  bool crouching_ = false;
  float forwardAmount_ = 0, turnAmount_ = 0;
  engine::vec3 groundNormal_{0.f, 1.f, 0.f};

  engine::vec3 heldMove_{0.f};
  bool heldCrouch_ = false;
  bool movedSinceStep_ = false;

  float stepDistance_ = 0;  // metres walked since the last footstep
  int footstepCount_ = 0;
  FootstepSurface lastFootstepSurface_ = FootstepSurface::None;
  engine::AudioClipPtr lastFootstepClip_;
};

}  // namespace kits
