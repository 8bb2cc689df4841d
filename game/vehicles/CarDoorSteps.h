#pragma once
// The way into a car seat and back out, one step a frame: walk to the
// handle, the door swings open, glide into the seat, the door shuts,
// seated; and from the seat: the door opens, back out to the handle, the
// door shuts. The hero (driver's side) and the taxi passenger (the far
// side) run the same steps on the same "CarStatus" numbers, each with his
// own door timings; what else happens at a step (sounds, cameras, the
// hero's controls, the car held still) stays with its owner, who watches
// the step change. The Sit step is the owner's too: he decides when to
// leave it.
#include "game/vehicles/PlayerCarStatus.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace car_door {

// Where in each step's animation (its normalized progress, 0 to 1) the door
// and the walker move.
struct Timings {
  float openYaw;        // the open door's local yaw: + on the driver's side
  float openFrom;       // the door swings open past this, on the way in,
  float openRate;       // this many degrees a second
  bool squareUp;        // before gliding in, the walker turns square to the seat
  float shutFrom;       // on the way out the door shuts past this,
  float shutUntil;      // until this; past it the way out is over
};

struct Parts {
  engine::Transform* walker = nullptr;
  const engine::Transform* handle = nullptr;
  const engine::Transform* seat = nullptr;
  engine::Transform* door = nullptr;      // may be missing: nothing swings
  engine::Animator* animator = nullptr;  // may be missing: every step ends at once
};

// The parts of a walker and his car's handle, seat and door objects (any
// of which may be missing).
Parts PartsOf(engine::Transform& walker, const engine::SceneObject* handle, const engine::SceneObject* seat,
              engine::SceneObject* door, engine::Animator* animator);

// The progress of the step's animation, 1 without an animator.
float Progress(const Parts& parts);

// Runs this frame of `status`'s step and moves `status` on when the step is
// done (the animation restarted and "CarStatus" set for the next one).
// True once the way out is over (CloseDoor past its window), every frame
// until the owner leaves the sequence. Sit is left alone.
bool Advance(PlayerCarStatus& status, const Parts& parts, const Timings& timings, float dt);

// From the seat onto the way out (OutCar).
void LeaveSeat(PlayerCarStatus& status, const Parts& parts);

}  // namespace car_door
