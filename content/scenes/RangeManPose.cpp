/*
 * Each late update turns the animator's current state into a height and tilt for the body child;
 * Die is tested before Clap, and other states get the sway.
 */
#include "content/scenes/RangeManPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace content {

void RangeManPose::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator || !body) return;
  const float t = engine::Time::time();
  engine::Transform& b = body->transform();
  if (animator->IsName("Die")) {
    // Progress runs linearly to 1 in 0.7 seconds and min holds it there; at 0.5 the squared tilt
    // is only -22 degrees.
    fallen_ = std::min(1.f, fallen_ + engine::Time::deltaTime() / 0.7f);
    // Falling speeds up as he goes over, as a body does.
    b.SetLocalEulerAngles(engine::vec3(-88.f * fallen_ * fallen_, 0, 0));
    b.SetLocalPosition(engine::vec3(0, 0.15f * fallen_, 0));
    return;
  }
  if (animator->IsName("Clap")) {
    b.SetLocalPosition(engine::vec3(0, 0.08f * std::fabs(std::sin(t * 9.f)), 0));
    b.SetLocalEulerAngles(engine::vec3(0));
    return;
  }
  b.SetLocalPosition(engine::vec3(0));
  b.SetLocalEulerAngles(engine::vec3(0, 0, 1.5f * std::sin(t * 1.3f)));
}

}  // namespace content
