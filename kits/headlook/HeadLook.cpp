/*
 * Eases a head toward a point of interest within yaw and pitch limits. LateUpdate() takes a point
 * from CurrentLookPoint(), has AnglesTo() turn it into angles, and lays the eased result on the
 * rest pose. That pose must be captured first, as the angles are measured from it.
 */
#include "kits/headlook/HeadLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kits {

using engine::quat;
using engine::vec2;
using engine::vec3;
namespace Mathf = engine::Mathf;

engine::Transform& HeadLook::Head() const { return head ? head->transform() : transform(); }

void HeadLook::Awake() {
  // Noted now, because later a null head could mean none was given or that it has gone.
  ownHead_ = !head;
  CaptureRestPose();
}

void HeadLook::CaptureRestPose() {
  rest_ = Head().localRotation();
  yaw_ = pitch_ = 0;
}

vec2 HeadLook::AnglesTo(const vec3& point) const {
  const engine::Transform& h = Head();
  const quat parentRot = h.parent() ? h.parent()->rotation() : quat(1, 0, 0, 0);
  // Measured against the rest pose, not the current one, so the head's own turning does not change
  // the answer.
  const vec3 d = glm::inverse(parentRot * rest_) * (point - h.position());
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-5f && std::abs(d.y) < 1e-5f) return vec2(0);
  return vec2(std::atan2(d.x, d.z), std::atan2(-d.y, flat)) * Mathf::Rad2Deg;
}

std::optional<vec3> HeadLook::CurrentLookPoint() const {
  // A target or targetPoint skips the radius and front checks below; only the clamp in
  // LateUpdate() limits it.
  if (target && target->activeInHierarchy()) return target->transform().position();
  if (targetPoint) return targetPoint;
  const vec3 from = Head().position();
  std::optional<vec3> best;
  float bestDistance = radius;
  for (const auto& p : pointsOfInterest) {
    if (!p || !p->activeInHierarchy()) continue;
    const vec3 at = p->transform().position();
    const float d = Mathf::Distance(from, at);
    // Only what is in front: a head does not glance at things behind it.
    if (d > bestDistance || std::abs(AnglesTo(at).x) > maxYaw) continue;
    bestDistance = d;
    best = at;
  }
  return best;
}

void HeadLook::LateUpdate() {
  if (!ownHead_ && !head) return;  // the head is gone; never turn the body instead
  // Stays zero without a point, so the head eases back to rest.
  vec2 want(0);
  if (auto point = CurrentLookPoint()) {
    const vec2 a = AnglesTo(*point);
    const float w = Mathf::Clamp01(weight);
    want = vec2(Mathf::Clamp(a.x, -maxYaw, maxYaw), Mathf::Clamp(a.y, -maxPitch, maxPitch)) * w;
  }
  const float step = speed * engine::Time::deltaTime();
  yaw_ = Mathf::MoveTowards(yaw_, want.x, step);
  pitch_ = Mathf::MoveTowards(pitch_, want.y, step);
  Head().SetLocalRotation(rest_ * Mathf::Euler(pitch_, yaw_, 0));
}

void HeadLook::OnDisable() {
  if (!ownHead_ && !head) return;
  yaw_ = pitch_ = 0;
  Head().SetLocalRotation(rest_);
}

}  // namespace kits
