#include "kits/vehicles/VehicleAI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/SharedState.h"
#include "kits/traffic/RayTally.h"
#include "kits/traffic/SimulationDetail.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleDrive.h"
#include "kits/vehicles/WheelCollider.h"

namespace kits {

using engine::vec3;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

vec3 Flat(vec3 v) {
  v.y = 0.f;
  return v;
}

// Things a car brakes for: anything that moves, and the hero or a person
// standing still. Static scenery (kerbs, walls beside a bend) is left to
// the path.
// Ground distance from p to the segment a-b.
float SegmentGap(vec3 p, vec3 a, vec3 b) {
  p.y = a.y = b.y = 0.f;
  const vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

bool WorthBrakingFor(const engine::RaycastHit& h) {
  if (h.rigidbody && !h.rigidbody->isKinematic) return true;
  const engine::SceneObject& o = h.collider->object();
  return o.CompareTag("Player") || o.CompareTag("Person") || o.CompareTag("Vehicle") ||
         o.CompareTag("P_Vehicle") || h.rigidbody != nullptr;
}
}  // namespace

void VehicleAI::Awake() {
  drive_ = GetComponent<VehicleDrive>();
  if (!status) status = GetComponent<StatusInGame>();
}

vec3 VehicleAI::LaneOffset(const PathNode& from, const PathNode& to) const {
  vec3 dir = Flat(to.transform().position() - from.transform().position());
  if (glm::dot(dir, dir) < 1e-6f) return vec3(0.f);
  dir = glm::normalize(dir);
  const vec3 right = glm::cross(vec3(0, 1, 0), dir);
  const float half = 0.5f * from.laneWidth;
  switch (laneMode) {
    case LaneMode::Right: return right * half;
    case LaneMode::Left: return -right * half;
    default: return vec3(0.f);
  }
}

void VehicleAI::PlaceOnPath(PathNode& node) {
  currentNode = &node;
  nextNode = node.next;
  if (!nextNode) return;
  const vec3 a = node.transform().position();
  const vec3 b = nextNode->transform().position();
  vec3 pos = a + LaneOffset(node, *nextNode);
  pos.y = transform().position().y;
  transform().SetPosition(pos);
  transform().SetForward(Flat(b - a));
  stateText = "Driving";
}

void VehicleAI::FixedUpdate() {
  if (!drive_) return;
  // Whoever takes the car over (the hero, a chase) drives it on its wheels
  // from this step on.
  if (far_ && vehicleStatus != VehicleStatus::AI) GoNear(true);
  if (--detailLeft_ < 0) {
    // Spread over the steps by object, so the cars of a city do not all
    // look on the same step.
    detailLeft_ = detailLeft_ == -2 ? int(object().id() % kDetailEvery) : kDetailEvery - 1;
    UpdateDetail();
  }
  if (far_) {
    DriveFar();
    KeepLane();
    return;
  }
  obstacle_ = nullptr;
  const bool isPlayer = vehicleStatus == VehicleStatus::Player;
  if (wasPlayer_ && !isPlayer) {
    drive_->powerShiftRequest = false;
    drive_->hornRequest = false;
    GlobalConstant::isPowerShifting = false;
  }
  wasPlayer_ = isPlayer;
  switch (vehicleStatus) {
    case VehicleStatus::Player: DrivePlayer(); break;
    case VehicleStatus::AI: DriveTraffic(); break;
    case VehicleStatus::ChasePlayer: DriveChase(); break;
    default: HoldStill("Parked"); break;
  }
  drive_->engineRunning = vehicleStatus != VehicleStatus::EmptyOff;
  if (vehicleStatus == VehicleStatus::AI) UpdateHorn();
  else if (!isPlayer) drive_->hornRequest = false;
  // Heard again at the coming step if still touching.
  pressedAgainst_ = nullptr;
  KeepLane();
}

void VehicleAI::OnDisable() { SetLane(nullptr); }

void VehicleAI::OnDestroy() { SetLane(nullptr); }

void VehicleAI::KeepLane() {
  SetLane(vehicleStatus == VehicleStatus::AI && nextNode ? currentNode.get() : nullptr);
}

void VehicleAI::SetLane(PathNode* node) {
  PathNode* was = lane_.get();
  if (was == node) return;
  if (was) {
    auto& list = was->onLane;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  lane_ = node;
  if (node) node->onLane.push_back(this);
}

void VehicleAI::UpdateHorn() {
  // Held up for a while, traffic leans on the horn: a short blast, and
  // another every few seconds while the way stays shut.
  const float dt = engine::Time::fixedDeltaTime();
  blockedFor_ = stateText == "Blocked" ? blockedFor_ + dt : 0.f;
  if (honkLeft_ > 0.f) honkLeft_ -= dt;
  if (blockedFor_ > 2.5f) {
    blockedFor_ = -2.5f;  // the next blast waits five seconds
    honkLeft_ = 0.35f;
  }
  drive_->hornRequest = honkLeft_ > 0.f;
}

void VehicleAI::Update() {
  if (onFrame) onFrame(*this);
}

void VehicleAI::OnTriggerEnter(engine::Collider& other) {
  if (onTriggerEnter) onTriggerEnter(*this, other);
}

void VehicleAI::OnCollisionEnter(const engine::Collision& c) {
  NotePress(c);
  if (onCollisionEnter) onCollisionEnter(*this, c);
}

void VehicleAI::OnCollisionStay(const engine::Collision& c) { NotePress(c); }

void VehicleAI::NotePress(const engine::Collision& c) {
  if (!c.rigidbody || c.contacts.empty()) return;
  // Only what the front bumper touches: a car rubbing along our flank or
  // nudging our tail is not in our way.
  const float noseZ = sensorOrigin.z * 0.5f;
  for (const engine::ContactPoint& p : c.contacts) {
    if (transform().InverseTransformPoint(p.point).z > noseZ) {
      pressedAgainst_ = &c.rigidbody->object();
      return;
    }
  }
}

void VehicleAI::HoldStill(const char* state) {
  drive_->throttle = 0.f;
  drive_->steer = 0.f;
  drive_->brake = 1.f;
  drive_->handbrake = true;
  drive_->powerShiftRequest = false;
  stateText = state;
}

void VehicleAI::DrivePlayer() {
  stateText = "Player";
  ControlManager* cm = ControlManager::Instance();
  if (!cm) {
    HoldStill("Player");
    return;
  }
  drive_->throttle = std::clamp(cm->forwardInput - cm->reverseInput, -1.f, 1.f);
  drive_->steer = cm->steerInput;
  drive_->brake = 0.f;
  drive_->handbrake = cm->handbrakeInput;
  drive_->powerShiftRequest = cm->powerShiftInput;
  drive_->hornRequest = cm->hornInput;
  // The camera and the dial watch the shared flag while nitro burns.
  GlobalConstant::isPowerShifting = drive_->isPowerShifting();
}

float VehicleAI::TurningRadius() {
  if (turningRadius_ > 0.f || !drive_) return turningRadius_;
  float front = -kInf, back = kInf;
  for (const WheelCollider* w : drive_->wheels()) {
    const float z = transform().InverseTransformPoint(w->transform().position()).z;
    front = std::max(front, z), back = std::min(back, z);
  }
  const float wheelbase = front > back ? front - back : 2.5f;
  turningRadius_ = wheelbase / std::tan(glm::radians(std::clamp(drive_->maxSteerAngle, 5.f, 60.f)));
  return turningRadius_;
}

bool VehicleAI::InOwnWay(const vec3& point) const {
  if (vehicleStatus != VehicleStatus::AI || !currentNode || !nextNode) return true;
  const vec3 off = LaneOffset(*currentNode, *nextNode);
  const vec3 a = currentNode->transform().position() + off;
  const vec3 b = nextNode->transform().position() + off;
  const vec3 nose = transform().TransformPoint(sensorOrigin);
  float gap = std::min(SegmentGap(point, a, b), SegmentGap(point, nose, b));
  if (const PathNode* c = nextNode->next.get()) {
    const vec3 off2 = LaneOffset(*nextNode, *c);
    gap = std::min(gap, SegmentGap(point, nextNode->transform().position() + off2, c->transform().position() + off2));
  }
  return gap <= 0.5f * currentNode->laneWidth + wayMargin;
}

void VehicleAI::SteerToward(const vec3& point) {
  const engine::Transform& t = transform();
  const vec3 local = t.InverseTransformPoint(point);
  const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.1f)));
  drive_->steer = std::clamp(angle / std::max(drive_->maxSteerAngle, 1.f), -1.f, 1.f);
}

void VehicleAI::HoldSpeed(float targetKmh) {
  const float speed = drive_->speed();
  drive_->handbrake = false;
  drive_->powerShiftRequest = false;
  if (targetKmh <= 0.5f) {
    drive_->throttle = 0.f;
    drive_->brake = 1.f;
    return;
  }
  const float error = targetKmh - speed;
  // Proportional pedals: full throttle 10 km/h under, full brake 10 over.
  drive_->throttle = std::clamp(error / 10.f, 0.f, 1.f);
  drive_->brake = std::clamp(-error / 10.f, 0.f, 1.f);
}

float VehicleAI::SenseAhead() {
  const engine::Transform& t = transform();
  engine::RigidBody* own = drive_->body();
  const vec3 origin = t.TransformPoint(sensorOrigin);
  const vec3 fwd = t.forward();
  const vec3 right = t.right();
  // Three rays: straight on and a little to each side, bent with the
  // steering so a car in a bend looks where it is going.
  const float bend = drive_->steer * 0.35f;
  float nearest = kInf;
  engine::RayFilter solid;
  solid.ignoreBody = own;
  // Two more from the bumper's corners, straight on: near the bumper the
  // fanned rays are closer together than the car is wide, and a person
  // stepping off the kerb in front of a corner would not be seen at all.
  struct Ray {
    float across, side;
  };
  const Ray rays[] = {{0.f, -0.18f}, {0.f, 0.f}, {0.f, 0.18f}, {-sensorHalfWidth, 0.f}, {sensorHalfWidth, 0.f}};
  for (const Ray& r : rays) {
    vec3 dir = glm::normalize(fwd + right * (r.side + bend));
    engine::RaycastHit h;
    ++RayTally::sensor;
    if (!engine::Physics::RaycastNearest(origin + right * r.across, dir, h, sensorLength, solid)) continue;
    // A wall: whatever stands behind it does not count.
    if (!WorthBrakingFor(h)) continue;
    // A traffic car brakes for what stands in its own way, not for a car
    // waiting in the next lane that a ray bent into a turn happens to
    // touch: two cars turning at a crossing would otherwise hold each
    // other up for good.
    if (!InOwnWay(h.point)) continue;
    if (h.distance < nearest) {
      nearest = h.distance;
      // A car's hull is a child collider: name the car, not its hull.
      obstacle_ = h.rigidbody ? &h.rigidbody->object() : &h.collider->object();
    }
  }
  return nearest;
}

bool VehicleAI::AdvanceNodes(const vec3& pos) {
  if (!currentNode || !nextNode) {
    if (currentNode && !nextNode) nextNode = currentNode->next;
    if (!currentNode || !nextNode) return false;
  }
  // Advance past every node already reached (a fast car may pass two).
  for (int guard = 0; guard < 8 && nextNode; ++guard) {
    const vec3 target = nextNode->transform().position() + LaneOffset(*currentNode, *nextNode);
    const vec3 a = currentNode->transform().position();
    const vec3 seg = Flat(nextNode->transform().position() - a);
    const float len = glm::length(seg);
    const float along = len > 0 ? glm::dot(Flat(pos - a), seg / len) : 0.f;
    if (glm::length(Flat(target - pos)) > nodeReachDistance && along < len) break;
    PathNode* n = nextNode.get();
    currentNode = n;
    nextNode = n->next;
  }
  return nextNode != nullptr;
}

vec3 VehicleAI::AimPoint(const vec3& pos, float lookahead, vec3& seg, float& len) const {
  // Aim at a point a little ahead along the lane, so the car follows the
  // line between nodes instead of cutting across to the next one.
  const vec3 a = currentNode->transform().position() + LaneOffset(*currentNode, *nextNode);
  const vec3 b = nextNode->transform().position() + LaneOffset(*currentNode, *nextNode);
  seg = Flat(b - a);
  len = glm::length(seg);
  vec3 aim = b;
  if (len > 1e-3f) {
    seg /= len;
    const float at = glm::dot(Flat(pos - a), seg);
    aim = a + seg * std::clamp(at + lookahead, 0.f, len);
    // Near the end of the segment, look on along the next one's lane so
    // the car turns in smoothly instead of overshooting the corner.
    const float beyond = at + lookahead - len;
    if (beyond > 0.f && nextNode->next) {
      const PathNode& n = *nextNode;
      const vec3 off = LaneOffset(n, *n.next);
      const vec3 c = n.transform().position() + off;
      vec3 nseg = Flat(n.next->transform().position() - n.transform().position());
      if (glm::dot(nseg, nseg) > 1e-6f) aim = c + glm::normalize(nseg) * beyond;
    }
  } else {
    seg = vec3(0.f);
  }
  return aim;
}

void VehicleAI::DriveTraffic() {
  const vec3 pos = transform().position();
  if (!AdvanceNodes(pos)) {
    HoldStill("EndOfPath");
    return;
  }
  // Look about 0.7 s ahead, long at speed, but never closer than the car
  // can turn: a truck that starts a square turn later than its turning
  // circle allows ends up across the other lane.
  const float lookahead =
      std::clamp(std::fabs(drive_->speed()) / 3.6f * 0.7f, std::max(3.f, TurningRadius()), 12.f);
  vec3 seg;
  float len;
  const vec3 aim = AimPoint(pos, lookahead, seg, len);
  const vec3 b = nextNode->transform().position() + LaneOffset(*currentNode, *nextNode);
  if (Unstick(drive_->throttle > 0.3f)) return;
  SteerToward(aim);

  float target = LaneSpeed(pos, seg, b);
  // The rays look on the car's own turn; between looks the last one holds,
  // shortened by the ground covered since (as if what it saw stood still).
  const float moved = std::fabs(drive_->speed()) / 3.6f * engine::Time::fixedDeltaTime();
  float ahead;
  if (--senseLeft_ < 0) {
    ahead = SenseAhead();
    heldAhead_ = ahead;
    heldObstacle_ = obstacle_;
    const int every = std::max(senseEvery, 1) * (std::fabs(drive_->speed()) < 2.f ? 2 : 1);
    senseLeft_ = senseLeft_ == -2 ? int(object().id() % uint64_t(every)) : every - 1;
  } else {
    heldAhead_ -= moved;
    ahead = heldAhead_;
    obstacle_ = heldObstacle_;
  }
  // A car moved by the far planner is out of the rays' world: the lane
  // lists find it.
  VehicleAI* ghost = nullptr;
  const float ghostGap = LaneGapAhead(true, &ghost);
  if (ghost && ghostGap < ahead) {
    ahead = ghostGap;
    obstacle_ = &ghost->object();
  }
  target = GapSpeed(target, ahead);
  // Two cars nose to nose, or across each other in a crossing, each wait
  // for the other for ever; a car queueing behind another points the same
  // way. After a while across, this one backs off to make room.
  // Of two cars holding each other up, the younger gives way; in a ring
  // of several the waits are staggered so that one goes first.
  const VehicleAI* other = obstacle_ ? obstacle_->GetComponent<VehicleAI>() : nullptr;
  const bool across = stateText == "Blocked" && other &&
                      glm::dot(obstacle_->transform().forward(), transform().forward()) < 0.7f;
  facedFor_ = across ? facedFor_ + engine::Time::fixedDeltaTime() : 0.f;
  const bool mutual = other && other->obstacle_.get() == &object();
  const bool yields = !mutual || object().id() > obstacle_->id();
  const float wait = faceOffSeconds + (mutual ? 0.f : 0.5f * float(object().id() % 5));
  if (across && yields && facedFor_ > wait) {
    facedFor_ = 0.f;
    reversingFor_ = reverseSeconds;
    reverseSteer_ = -drive_->steer;
    Unstick(false);
    return;
  }
  HoldSpeed(target);
}

float VehicleAI::LaneSpeed(const vec3& pos, const vec3& laneDir, const vec3& nextPoint) {
  float target = cruiseSpeedKmh;
  stateText = "Driving";
  if (nextNode->isJunction && glm::length(Flat(nextPoint - pos)) < 20.f) {
    target = std::min(target, junctionSpeedKmh);
    stateText = "Junction";
  }
  return std::min(target, CornerLimit(pos, laneDir));
}

float VehicleAI::GapSpeed(float target, float ahead) {
  if (ahead >= sensorLength) return target;
  // Slow in proportion to the gap left, stopping at the stop distance;
  // below a walking pace it simply waits instead of creeping up.
  const float share = (ahead - stopDistance) / std::max(sensorLength - stopDistance, 0.1f);
  target = std::min(target, cruiseSpeedKmh * share);
  stateText = "Braking";
  if (target < 5.f) {
    target = 0.f;
    stateText = "Blocked";
  }
  return target;
}

float VehicleAI::CornerLimit(const vec3& pos, const vec3& laneDir) const {
  // How far a bend of `degrees` brings the speed down from cruising.
  auto forBend = [this](float degrees) {
    const float share = std::clamp((degrees - 10.f) / 35.f, 0.f, 1.f);
    return cruiseSpeedKmh + (cornerSpeedKmh - cruiseSpeedKmh) * share;
  };
  float limit = kInf;
  // Still turning: the body points away from the lane it is on.
  if (glm::dot(laneDir, laneDir) > 0.5f) {
    const vec3 f = Flat(transform().forward());
    if (glm::dot(f, f) > 1e-6f) {
      const float off = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(f), laneDir), -1.f, 1.f)));
      limit = std::min(limit, forBend(off));
    }
  }
  // The bend at the next node, braked for in good time: from cruising to
  // corner speed takes about cruise / brakeDeceleration seconds.
  if (nextNode && nextNode->next && currentNode) {
    const vec3 in = Flat(nextNode->transform().position() - currentNode->transform().position());
    const vec3 out = Flat(nextNode->next->transform().position() - nextNode->transform().position());
    if (glm::dot(in, in) > 1e-6f && glm::dot(out, out) > 1e-6f) {
      const float bend = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.f, 1.f)));
      const float corner = forBend(bend);
      const float gap = glm::length(Flat(nextNode->transform().position() - pos));
      // v^2 = v_corner^2 + 2 a d with a gentle 3 m/s^2, so the car eases
      // down instead of stamping on the brake at the last moment.
      const float vc = corner / 3.6f;
      limit = std::min(limit, std::sqrt(vc * vc + 2.f * 3.f * std::max(gap - 2.f, 0.f)) * 3.6f);
    }
  }
  return limit;
}

bool VehicleAI::Unstick(bool pressing) {
  const float dt = engine::Time::fixedDeltaTime();
  if (reversingFor_ > 0.f) {
    reversingFor_ -= dt;
    drive_->throttle = -0.7f;
    drive_->brake = 0.f;
    drive_->handbrake = false;
    drive_->steer = reverseSteer_;
    stateText = "Reversing";
    return true;
  }
  if (pressing && std::fabs(drive_->speed()) < 1.f) stuckFor_ += dt;
  else stuckFor_ = 0.f;
  if (stuckFor_ < stuckSeconds) return false;
  // Back out with the wheels turned the other way, so the next try comes
  // at the obstacle from a better angle.
  stuckFor_ = 0.f;
  reversingFor_ = reverseSeconds;
  reverseSteer_ = -drive_->steer;
  return Unstick(false);
}

void VehicleAI::DriveChase() {
  if (!chaseTarget) {
    HoldStill("Parked");
    return;
  }
  stateText = "Chasing";
  SteerToward(chaseTarget->transform().position());
  const float ahead = SenseAhead();
  float target = chaseSpeedKmh;
  if (obstacle_ && obstacle_.get() != chaseTarget.get() && ahead < stopDistance) target = 0.f;
  // Nose to a car the rays cannot see (they start inside its hull): stop
  // there, or the chaser shoves the player's parked car down the street
  // at full throttle.
  // It waits a while before trying again: pulling away the width of a
  // hair loses the touch, and at once flooring it would bump on and on.
  if (pressedAgainst_ && pressedAgainst_ != chaseTarget.get()) pressWait_ = 2.f;
  if (pressWait_ > 0.f) {
    pressWait_ -= engine::Physics::kFixedStep;
    target = 0.f;
  }
  HoldSpeed(target);
}

// --- Level of detail ------------------------------------------------------

namespace {
// Along the flat segment from `from` to its next node: how far `p` lies.
float AlongSegment(const PathNode& from, const vec3& p) {
  const vec3 a = from.transform().position();
  const vec3 seg = Flat(from.next->transform().position() - a);
  const float len = glm::length(seg);
  return len > 1e-4f ? glm::dot(Flat(p - a), seg / len) : 0.f;
}
float SegmentLength(const PathNode& from) {
  return glm::length(Flat(from.next->transform().position() - from.transform().position()));
}
// Within this of the hero a car comes back to its wheels even where its
// place is taken: better a nudge than a car he walks through.
constexpr float kForceNearShare = 0.5f;
}  // namespace

float VehicleAI::LaneGapAhead(bool farOnly, VehicleAI** car) const {
  if (car) *car = nullptr;
  if (!currentNode || !nextNode) return kInf;
  const vec3 pos = transform().position();
  float best = kInf;
  const PathNode* node = currentNode.get();
  // From this car to the start of the stretch being looked at (so far
  // negative: the car is past the start of its own).
  float offset = -AlongSegment(*node, pos);
  for (int hop = 0; hop < 4 && node && node->next; ++hop) {
    for (VehicleAI* other : node->onLane) {
      if (other == this || (farOnly && !other->far_)) continue;
      const float at = offset + AlongSegment(*node, other->transform().position());
      if (at <= 0.f) continue;
      const float gap = std::max(at - sensorOrigin.z - other->sensorOrigin.z, 0.f);
      if (gap < best) {
        best = gap;
        if (car) *car = other;
      }
    }
    offset += SegmentLength(*node);
    if (offset > sensorLength + sensorOrigin.z * 2.f) break;
    node = node->next.get();
  }
  return best < sensorLength ? best : kInf;
}

float VehicleAI::LaneHeight(const vec3& pos) const {
  if (!currentNode || !nextNode) return pos.y;
  const float a = currentNode->transform().position().y, b = nextNode->transform().position().y;
  const float len = SegmentLength(*currentNode);
  const float t = len > 1e-4f ? std::clamp(AlongSegment(*currentNode, pos) / len, 0.f, 1.f) : 0.f;
  return a + (b - a) * t;
}

void VehicleAI::UpdateDetail() {
  const vec3 pos = transform().position();
  if (far_) {
    if (!WantsFullSimulation(pos, false)) return;
    const SimulationDetail* d = SimulationDetail::Instance();
    const bool force = !d || d->DistanceToFocus(pos) < d->nearRadius * kForceNearShare;
    GoNear(force);
  } else if (vehicleStatus == VehicleStatus::AI) {
    // The margin is for one that was in reach: one spawned out of it (out
    // of sight, never seen) goes at once.
    if (WantsFullSimulation(pos, false))
      inReach_ = true;
    else if (!WantsFullSimulation(pos, inReach_))
      GoFar();
  }
}

bool VehicleAI::GoFar() {
  if (far_ || vehicleStatus != VehicleStatus::AI || !drive_ || !currentNode || !nextNode) return false;
  engine::RigidBody* body = drive_->body();
  if (!body || !body->isActiveAndEnabled() || body->isKinematic || reversingFor_ > 0.f) return false;
  // Only a car standing on all its wheels, upright: the planner knows
  // lanes, not tumbles, and the height it keeps is the one on the wheels.
  int wheels = 0, grounded = 0;
  float groundY = 0.f;
  for (const WheelCollider* w : drive_->wheels()) {
    if (!w->isActiveAndEnabled()) continue;
    ++wheels;
    if (!w->isGrounded()) continue;
    ++grounded;
    groundY += w->contactPoint().y;
  }
  if (wheels < 2 || grounded < wheels || transform().up().y < 0.95f) return false;
  const vec3 pos = transform().position();
  rideHeight_ = pos.y - groundY / float(grounded);
  farSpeed_ = std::max(drive_->speed() / 3.6f, 0.f);
  kits::SwitchOffColliders(object(), ghosted_);
  // Bodies riding in the car (the seated driver) go too: they would stay
  // in the world, synced every step, for nothing.
  ghostedBodies_.clear();
  std::vector<engine::RigidBody*> bodies;
  object().GetComponentsInChildren<engine::RigidBody>(bodies);
  for (engine::RigidBody* b : bodies) {
    if (b == body || !b->enabled()) continue;
    ghostedBodies_.emplace_back(b);
    b->SetEnabled(false);
  }
  drive_->SetEnabled(false);
  body->SetEnabled(false);
  obstacle_ = nullptr;
  heldObstacle_ = nullptr;
  pressedAgainst_ = nullptr;
  stuckFor_ = facedFor_ = blockedFor_ = 0.f;
  honkLeft_ = 0.f;
  drive_->hornRequest = false;
  far_ = true;
  return true;
}

bool VehicleAI::GoNear(bool force) {
  if (!far_) return false;
  engine::RigidBody* body = drive_ ? drive_->body() : nullptr;
  vec3 pos = transform().position();
  // Onto the ground under it now, at the height it rode on its wheels, so
  // it neither drops in nor sinks into a road the lane's nodes only
  // roughly follow.
  engine::RaycastHit ground;
  engine::RayFilter solid;
  ++RayTally::ground;
  if (engine::Physics::RaycastNearest(pos + vec3(0.f, 3.f, 0.f), vec3(0.f, -1.f, 0.f), ground, 8.f, solid))
    pos.y = ground.point.y + rideHeight_;
  if (!force) {
    // Nothing solid that moves where the hull will be: a car crossing
    // the junction, a person on the zebra.
    for (engine::Collider* c : engine::Physics::OverlapSphere(pos, 2.5f)) {
      const engine::RigidBody* rb = c->isTrigger() ? nullptr : c->attachedRigidbody();
      if (rb && !rb->isKinematic) return false;
    }
  }
  vec3 f = Flat(transform().forward());
  if (glm::dot(f, f) < 1e-6f) f = vec3(0.f, 0.f, 1.f);
  f = glm::normalize(f);
  transform().SetPositionAndRotation(pos, engine::Mathf::LookRotation(f));
  far_ = false;
  // The car's own body first, then what rides in it, as they were built:
  // whoever walks the world's bodies meets the car before its passengers.
  if (body) body->SetEnabled(true);
  for (const auto& b : ghostedBodies_)
    if (b) b->SetEnabled(true);
  ghostedBodies_.clear();
  kits::SwitchOnColliders(ghosted_);
  if (drive_) drive_->SetEnabled(true);
  if (body) {
    body->SetVelocity(f * farSpeed_);
    body->SetAngularVelocity(vec3(0.f));
  }
  senseLeft_ = 0;  // look at once
  return true;
}

void VehicleAI::DriveFar() {
  const float dt = engine::Time::fixedDeltaTime();
  vec3 pos = transform().position();
  if (!AdvanceNodes(pos)) {
    farSpeed_ = 0.f;
    stateText = "EndOfPath";
    return;
  }
  const float lookahead = std::clamp(farSpeed_ * 0.7f, std::max(3.f, TurningRadius()), 12.f);
  vec3 seg;
  float len;
  const vec3 aim = AimPoint(pos, lookahead, seg, len);
  const vec3 b = nextNode->transform().position() + LaneOffset(*currentNode, *nextNode);
  // The same speeds as on its wheels: cruise, junction, the bend ahead and
  // the gap to the car in front.
  float target = LaneSpeed(pos, seg, b);
  const float ahead = LaneGapAhead(false);
  target = GapSpeed(target, ahead);
  // Pedals as gentle as the driven car's: a few m/s^2 up, harder down.
  const float want = std::max(target, 0.f) / 3.6f;
  farSpeed_ = want > farSpeed_ ? std::min(want, farSpeed_ + 3.f * dt) : std::max(want, farSpeed_ - 8.f * dt);
  // Turn toward the aim no tighter than the car's turning circle allows,
  // so it sweeps round a corner as it would on its wheels.
  vec3 f = Flat(transform().forward());
  f = glm::dot(f, f) > 1e-6f ? glm::normalize(f) : vec3(0.f, 0.f, 1.f);
  const vec3 to = Flat(aim - pos);
  if (glm::dot(to, to) > 1e-6f) {
    const vec3 dir = glm::normalize(to);
    const float error = std::atan2(glm::cross(f, dir).y, glm::dot(f, dir));
    const float most = farSpeed_ / std::max(TurningRadius(), 1.f) * dt;
    f = glm::angleAxis(std::clamp(error, -most, most), vec3(0.f, 1.f, 0.f)) * f;
  }
  // Up and down with the lane, from wherever it stands: a car the game
  // put somewhere else (below the world, say) stays put there.
  const float laneWas = LaneHeight(pos);
  pos += f * (farSpeed_ * dt);
  pos.y += LaneHeight(pos) - laneWas;
  transform().SetPositionAndRotation(pos, engine::Mathf::LookRotation(f));
}

}  // namespace kits
