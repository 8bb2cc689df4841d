#include "kits/traffic/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "kits/vehicles/PathNode.h"

namespace kits {
namespace {
std::vector<PathFollower*> gAll;
}

const std::vector<PathFollower*>& PathFollower::All() { return gAll; }

void PathFollower::OnEnable() { gAll.push_back(this); }

void PathFollower::OnDisable() { std::erase(gAll, this); }

float PathFollower::GapAhead() const {
  const engine::vec3 p = transform().position();
  const engine::vec3 f = transform().forward();
  float best = std::numeric_limits<float>::infinity();
  for (const PathFollower* o : gAll) {
    if (o == this) continue;
    const engine::vec3 d = o->transform().position() - p;
    // Most of the city's traffic is far away: a box test before any maths.
    if (std::abs(d.x) > sensingDistance || std::abs(d.z) > sensingDistance) continue;
    if (&o->scene() != &scene()) continue;
    const float along = glm::dot(d, f);
    if (along <= 0.f || along > sensingDistance) continue;
    // Only what sits in our own lane: a car on the opposite lane or the
    // next road over is wider than half a lane off our line.
    const float side = glm::length(d - f * along);
    if (side > 2.0f) continue;
    best = std::min(best, along);
  }
  return best;
}

void PathFollower::FixedUpdate() {
  PathNode* node = target.get();
  if (!node) {
    speed_ = 0.f;
    return;
  }
  const float dt = engine::Time::fixedDeltaTime();
  engine::Transform& t = transform();
  engine::vec3 to = node->transform().position() - t.position();
  to.y = 0.f;
  // Reached once inside the turning radius: a car that waited until it was
  // on top of the node could circle it forever.
  const float turnRadius = speed_ / std::max(1e-3f, glm::radians(turnRate));
  if (glm::length(to) < std::max(arriveRadius, turnRadius * 1.2f) && node->next) {
    target = node->next;
    node = target.get();
    ++reached_;
    to = node->transform().position() - t.position();
    to.y = 0.f;
  }

  const float gap = GapAhead();
  float want = cruiseSpeed;
  // Slow in proportion to the room left; the last half metre is a full
  // stop, or the approach would creep on forever.
  if (gap < sensingDistance)
    want *= gap - stopGap < 0.5f ? 0.f : std::clamp((gap - stopGap) / (sensingDistance - stopGap), 0.f, 1.f);
  // A junction ahead takes the corner at half speed.
  if (node->isJunction && glm::length(to) < 10.f) want = std::min(want, cruiseSpeed * 0.5f);
  blocked_ = gap < sensingDistance && want <= 0.f;
  if (speed_ < want) speed_ = std::min(want, speed_ + acceleration * dt);
  else speed_ = std::max(want, speed_ - brakeDeceleration * dt);

  // Turn about the vertical only, the short way round, at most turnRate.
  if (glm::length(to) > 1e-4f) {
    const engine::vec3 f = t.forward();
    const float heading = std::atan2(f.x, f.z);
    const float goal = std::atan2(to.x, to.z);
    float turn = std::remainder(goal - heading, 2.f * glm::pi<float>());
    const float most = glm::radians(turnRate) * dt;
    turn = std::clamp(turn, -most, most);
    const float yaw = heading + turn;
    t.SetRotation(engine::Mathf::LookRotation(engine::vec3(std::sin(yaw), 0.f, std::cos(yaw))));
  }
  t.SetPosition(t.position() + t.forward() * (speed_ * dt));
}

}  // namespace kits
