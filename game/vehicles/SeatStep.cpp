#include "game/vehicles/SeatStep.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace seat_step {
namespace {

// Unlike Mathf::Angle, no dead zone near zero: arrival is judged at a tenth
// of a degree, finer than that zone.
float AngleBetween(const engine::quat& a, const engine::quat& b) {
  const float d = std::fmin(1.f, std::fabs(glm::dot(a, b)));
  return glm::degrees(2.f * std::acos(d));
}

}  // namespace

bool StepTowards(engine::Transform& t, const engine::Transform& to, float dt) {
  t.SetPosition(engine::Mathf::MoveTowards(t.position(), to.position(), kMoveSpeed * dt));
  t.SetRotation(engine::Mathf::RotateTowards(t.rotation(), to.rotation(), kTurnSpeed * dt));
  const bool there = glm::length(t.position() - to.position()) <= kArriveDistance &&
                     AngleBetween(t.rotation(), to.rotation()) <= kArriveDegrees;
  if (there) t.SetPositionAndRotation(to.position(), to.rotation());
  return there;
}

}  // namespace seat_step
