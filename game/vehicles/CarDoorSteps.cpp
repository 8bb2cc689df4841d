/*
 * Runs the seat sequence as a state machine whose state, the PlayerCarStatus, is kept by the
 * caller. Advance reads the animation's progress, does the current step's share of walking and
 * door turning, and calls Enter when the step ends, which restarts the animation and changes the
 * status. It moves on at most one step a call. Sit has no exit in Advance: the caller uses
 * LeaveSeat to begin the way out.
 */
#include "game/vehicles/CarDoorSteps.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/vehicles/SeatStep.h"

namespace car_door {
namespace {

// The walker straightens up to the seat's frame this fast before the glide.
constexpr float kSquareUpSpeed = 500.f;

void Restart(const Parts& parts) {
  if (parts.animator) parts.animator->SetNormalizedTime(0.f);
}

// The next step: its animation from the start, its number to the animator.
void Enter(PlayerCarStatus& status, PlayerCarStatus next, const Parts& parts) {
  // The rewind belongs to the status change: the next step judges itself by the same progress, and
  // a leftover 1 would end it on its first frame.
  Restart(parts);
  if (parts.animator) parts.animator->SetFloat("CarStatus", float(int(next)));
  status = next;
}

void TurnDoor(const Parts& parts, float yaw, float degreesPerSecond, float dt) {
  if (!parts.door) return;
  engine::Transform& d = *parts.door;
  // At 300 degrees a second and a frame of 1/60 s the door turns up to 5 degrees, so a 45 degree
  // swing takes nine frames.
  d.SetLocalRotation(engine::Mathf::RotateTowards(d.localRotation(), engine::Mathf::Euler(engine::vec3(0, yaw, 0)),
                                                  degreesPerSecond * dt));
}

bool WalkTo(const Parts& parts, const engine::Transform* to, float dt) {
  // A missing target counts as not reached, so Idle waits for as long as there is no handle.
  return to && seat_step::StepTowards(*parts.walker, *to, dt);
}

}  // namespace

Parts PartsOf(engine::Transform& walker, const engine::SceneObject* handle, const engine::SceneObject* seat,
              engine::SceneObject* door, engine::Animator* animator) {
  Parts parts;
  parts.walker = &walker;
  parts.handle = handle ? &handle->transform() : nullptr;
  parts.seat = seat ? &seat->transform() : nullptr;
  parts.door = door ? &door->transform() : nullptr;
  parts.animator = animator;
  return parts;
}

float Progress(const Parts& parts) { return parts.animator ? parts.animator->normalizedTime() : 1.f; }

bool Advance(PlayerCarStatus& status, const Parts& parts, const Timings& t, float dt) {
  if (!parts.walker) return false;
  engine::Transform& walker = *parts.walker;
  const float p = Progress(parts);
  switch (status) {
    case PlayerCarStatus::Idle:
      // Seated later, he rides along with the seat: parented from the start.
      if (parts.seat && walker.parent() != parts.seat) walker.SetParent(const_cast<engine::Transform*>(parts.seat));
      if (WalkTo(parts, parts.handle, dt)) Enter(status, PlayerCarStatus::OpenDoor, parts);
      break;
    case PlayerCarStatus::OpenDoor:
      if (p > t.openFrom) TurnDoor(parts, t.openYaw, t.openRate, dt);
      if (p >= 1.f) Enter(status, PlayerCarStatus::inCar, parts);
      break;
    case PlayerCarStatus::inCar:
      if (p > 0.3f) {
        WalkTo(parts, parts.seat, dt);
      } else if (t.squareUp) {
        walker.SetLocalRotation(
            engine::Mathf::RotateTowards(walker.localRotation(), engine::quat(1, 0, 0, 0), kSquareUpSpeed * dt));
      }
      if (p >= 1.f) Enter(status, PlayerCarStatus::RollDoor, parts);
      break;
    case PlayerCarStatus::RollDoor:
      if (p > 0.5f) TurnDoor(parts, 0.f, seat_step::kTurnSpeed, dt);
      if (p >= 1.f) {
        // However the frames fell, the door is shut behind a seated man.
        if (parts.door) parts.door->SetLocalRotation(engine::quat(1, 0, 0, 0));
        Enter(status, PlayerCarStatus::Sit, parts);
      }
      break;
    case PlayerCarStatus::Sit: break;
    case PlayerCarStatus::OutCar:
      if (p > 0.3f) {
        WalkTo(parts, parts.handle, dt);
      } else if (p > 0.1f) {
        TurnDoor(parts, t.openYaw, seat_step::kTurnSpeed, dt);
      }
      // The animation's end closes this step, whether or not he has reached the handle.
      if (p >= 1.f) Enter(status, PlayerCarStatus::CloseDoor, parts);
      break;
    case PlayerCarStatus::CloseDoor:
      // With the driver's window of 0.2 to 0.5, progress 0.35 turns the door, while 0.6 leaves it
      // alone and returns true.
      if (p > t.shutFrom && p <= t.shutUntil) TurnDoor(parts, 0.f, seat_step::kTurnSpeed, dt);
      return p > t.shutUntil;
  }
  return false;
}

void LeaveSeat(PlayerCarStatus& status, const Parts& parts) { Enter(status, PlayerCarStatus::OutCar, parts); }

}  // namespace car_door
