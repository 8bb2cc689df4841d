#pragma once
// The walk into and out of a seat: the hero and the taxi passenger both
// glide to the handle, the seat and back along the same steps.
#include "engine/core/Transform.h"

namespace seat_step {

inline constexpr float kMoveSpeed = 3.f;    // metres a second
inline constexpr float kTurnSpeed = 250.f;  // degrees a second, doors too
// Close enough to snap onto the point: the sequences wait for arrival, so a
// loose tolerance would show as a jump, a tight one as a stall.
inline constexpr float kArriveDistance = 0.001f;
inline constexpr float kArriveDegrees = 0.1f;

// Moves and turns `t` toward `to` for one step of `dt` seconds; true, with
// `t` snapped onto `to`, once it stands there.
bool StepTowards(engine::Transform& t, const engine::Transform& to, float dt);

}  // namespace seat_step
