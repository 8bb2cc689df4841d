/*
 * Holds a scene's mesh, its crowd, and the agents and obstacles registered with it. Registering
 * builds the mesh on first need and places the newcomer on it. A frame moves the obstacles, plans
 * a limited number of paths, feeds crowd agents near targets along theirs, steps the crowd once
 * and copies the results back. Agents without crowd steering get only a plan and a desired
 * velocity. Crowd indices and filter numbers belong to one crowd, so a rebuilt mesh resets them
 * and places everyone again.
 */
#include "engine/nav/NavWorld.h"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
// The crowd is fed targets at most this far ahead along the planned path, so
// its own searches stay a few polygons long and its shared queue never
// starves a crowd of hundreds.
constexpr float kLegLength = 16.f;
// Half sizes of the box searched for floor when something joins: 2 to each side, 4 up and down.
const vec3 kPlaceExtents(2.f, 4.f, 2.f);

vec3 V(const float* p) { return vec3(p[0], p[1], p[2]); }
float DistXZ(const vec3& a, const vec3& b) { return glm::length(vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

struct NavWorld::Crowd {
  dtCrowd* crowd = dtAllocCrowd();
  ~Crowd() { dtFreeCrowd(crowd); }
};

NavWorld::NavWorld(Scene& scene) : cacheDirectory(Prefs::DataDirectory() + "/navcache"), scene_(scene) {}

// Every object of the scene is gone by now, so agents_ may hold stale
// pointers; nothing here touches them.
NavWorld::~NavWorld() = default;

void NavWorld::GatherSceneGeometry(const Scene& scene, NavInputGeometry& out) {
  std::vector<float> verts;
  std::vector<int> tris;
  for (Collider* c : scene.FindObjectsOfType<Collider>()) {
    // A collider on a rigidbody can move, so it stays out of the fixed mesh, as do triggers.
    if (!c->enabled() || c->isTrigger() || c->attachedRigidbody()) continue;
    verts.clear();
    tris.clear();
    c->AppendWorldTriangles(verts, tris);
    const NavWalkable* w = c->object().GetComponentInParent<NavWalkable>();
    // Area -1 marks a blocker. A disabled NavWalkable counts as none, so its floor blocks too.
    out.Append(verts, tris, w && w->enabled() ? w->area : -1);
  }
}

NavMesh* NavWorld::EnsureBuilt() {
  if (!built_) Rebuild();
  return mesh_.get();
}

NavMesh* NavWorld::Rebuild() {
  NavInputGeometry g;
  GatherSceneGeometry(scene_, g);
  return BuildFrom(g);
}

NavMesh* NavWorld::BuildFrom(const NavInputGeometry& geometry) {
  // Set whatever the outcome: a scene without floor counts as built, so EnsureBuilt does not try
  // again on each call.
  built_ = true;
  mesh_ = NavMeshBuilder::BuildCached(geometry, settings, cacheDirectory, &report_);
  if (!mesh_) Log::Warning("nav: scene '", scene_.name(), "' has no walkable floor; agents will stand still");
  // Must follow any change of mesh_, as the old crowd and its indices refer to the old mesh.
  ResetCrowd();
  return mesh_.get();
}

// Makes a new crowd on the current mesh and puts the registered agents and obstacles back in.
// Without a mesh they stay registered but unplaced.
void NavWorld::ResetCrowd() {
  std::vector<std::pair<NavAgent*, vec3>> keep;
  for (NavAgent* a : agents_) {
    keep.emplace_back(a, a->transform().position());
    a->crowdIndex_ = -1;
    a->placed_ = false;
    a->pending_ = a->pending_ || a->hasPath_;  // plan again on the new mesh
    a->hasPath_ = false;
    // Marks the settings as not yet sent; Join fills in what it gives the crowd.
    std::fill(std::begin(a->pushed_), std::end(a->pushed_), -1.f);
  }
  for (NavObstacle* o : obstacles_) o->crowdIndex_ = -1;
  crowd_.reset();
  // The new crowd starts with default filters, so the masks have to be entered again.
  filterMasks_.clear();
  if (!mesh_) return;
  crowd_ = std::make_unique<Crowd>();
  // The 2 is the largest radius the crowd is laid out for. Obstacles take slots too, so maxAgents
  // limits both kinds together.
  const bool ok = crowd_->crowd && crowd_->crowd->init(maxAgents, 2.f, mesh_->impl().mesh);
  assert(ok && "dtCrowd init failed");
  if (!ok) {
    crowd_.reset();
    return;
  }
  UseWalkerAvoidance(*crowd_->crowd);
  for (auto& [a, p] : keep) Join(*a, p);
  for (NavObstacle* o : obstacles_) Join(*o);
}

// Returns the crowd's filter slot for a mask and fills a new one when the mask is first seen.
// Agents with equal masks share a slot, and slots are not given back until the crowd is reset.
// Needs a live crowd.
int NavWorld::FilterFor(int areaMask) {
  for (size_t i = 0; i < filterMasks_.size(); ++i)
    if (filterMasks_[i] == areaMask) return int(i);
  if (filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Log::Warning("nav: more than ", DT_CROWD_MAX_QUERY_FILTER_TYPE, " area masks in use; mask ", areaMask,
                 " walks every area");
    return FilterFor(NavAreas::kAllAreas);
  }
  filterMasks_.push_back(areaMask);
  *crowd_->crowd->getEditableFilter(int(filterMasks_.size() - 1)) = NavMesh::Impl::Filter(areaMask);
  return int(filterMasks_.size() - 1);
}

// Starts from the values in slot 0 and writes them back there; it is the slot agents name in
// obstacleAvoidanceType.
void UseWalkerAvoidance(dtCrowd& crowd) {
  dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(0, &params);
}

void NavWorld::Add(NavAgent& agent) {
  assert(std::find(agents_.begin(), agents_.end(), &agent) == agents_.end());
  agents_.push_back(&agent);
  EnsureBuilt();
  Join(agent, agent.transform().position());
}

void NavWorld::Remove(NavAgent& agent) {
  auto it = std::find(agents_.begin(), agents_.end(), &agent);
  assert(it != agents_.end());
  if (it == agents_.end()) return;
  agents_.erase(it);
  if (crowd_ && agent.crowdIndex_ >= 0) crowd_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  agent.placed_ = false;
  agent.velocity_ = agent.desiredVelocity_ = vec3(0.f);
  // Makes sure a target is sent again if the agent returns.
  agent.refeed_ = true;
}

// Puts an agent on the floor near position, either in the crowd or, without crowdSteering, as a
// placed_ agent that only plans. On failure crowdIndex_ stays -1 and placed_ false, and
// FrameUpdate passes it over.
void NavWorld::Join(NavAgent& agent, const vec3& position) {
  agent.crowdIndex_ = -1;
  agent.placed_ = false;
  if (!crowd_) return;
  const dtQueryFilter f = NavMesh::Impl::Filter(agent.areaMask);
  vec3 onMesh;
  if (!mesh_->impl().Nearest(position, kPlaceExtents, f, onMesh)) {
    Log::Warning("nav: agent '", agent.object().name(), "' is not near the mesh at (", position.x, ", ", position.y,
                 ", ", position.z, ")");
    return;
  }
  if (!agent.crowdSteering) {
    agent.placed_ = true;
    agent.placedAt_ = onMesh;
    agent.refeed_ = false;
    if (agent.updatePosition) agent.transform().SetPosition(onMesh);
    return;
  }
  dtCrowdAgentParams p{};
  p.radius = agent.radius;
  p.height = agent.height;
  p.maxAcceleration = agent.acceleration;
  p.maxSpeed = agent.speed;
  // Both ranges grow with the body: a radius of 0.4 looks 4.8 ahead for neighbours and 12 along
  // the path. FrameUpdate repeats these factors when the radius changes, so keep the two in step.
  p.collisionQueryRange = agent.radius * 12.f;
  p.pathOptimizationRange = agent.radius * 30.f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 0;
  p.separationWeight = 2.f;
  p.queryFilterType = (unsigned char)FilterFor(agent.areaMask);
  agent.crowdIndex_ = crowd_->crowd->addAgent(Ptr(onMesh), &p);
  if (agent.crowdIndex_ < 0) {
    Log::Warning("nav: the crowd is full (", maxAgents, "); agent '", agent.object().name(), "' stands still");
    return;
  }
  // A record of what the crowd was given, so FrameUpdate sends settings only after a change.
  agent.pushed_[0] = agent.radius;
  agent.pushed_[1] = agent.height;
  agent.pushed_[2] = agent.acceleration;
  agent.pushed_[3] = agent.speed;
  agent.pushedFilter_ = p.queryFilterType;
  agent.refeed_ = true;
  if (agent.updatePosition) agent.transform().SetPosition(onMesh);
}

// Moves an agent by leaving the crowd and joining again, so its corridor starts afresh at
// position. The index may change or end up -1, so callers must read it again.
bool NavWorld::Place(NavAgent& agent, const vec3& position) {
  if (crowd_ && agent.crowdIndex_ >= 0) crowd_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  agent.placed_ = false;
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) return false;  // disabled
  Join(agent, position);
  return agent.isOnNavMesh();
}

void NavWorld::Add(NavObstacle& obstacle) {
  obstacles_.push_back(&obstacle);
  EnsureBuilt();
  Join(obstacle);
}

void NavWorld::Remove(NavObstacle& obstacle) {
  auto it = std::find(obstacles_.begin(), obstacles_.end(), &obstacle);
  assert(it != obstacles_.end());
  if (it == obstacles_.end()) return;
  obstacles_.erase(it);
  if (crowd_ && obstacle.crowdIndex_ >= 0) crowd_->crowd->removeAgent(obstacle.crowdIndex_);
  obstacle.crowdIndex_ = -1;
}

void NavWorld::Join(NavObstacle& o) {
  o.crowdIndex_ = -1;
  if (!crowd_) return;
  vec3 onMesh;
  const vec3 c = o.worldCenter();
  // The box widens with the radius, so a broad obstacle centred beside the floor still finds the
  // part it covers.
  if (!mesh_->impl().Nearest(c, kPlaceExtents + vec3(o.worldRadius(), 0, o.worldRadius()),
                             NavMesh::Impl::Filter(NavAreas::kAllAreas), onMesh))
    return;  // off the floor: nobody walks into it anyway
  dtCrowdAgentParams p{};
  p.radius = o.worldRadius();
  // Stays positive even for a flat or mirrored box.
  p.height = std::max(0.1f, o.size.y * o.transform().lossyScale().y);
  p.collisionQueryRange = p.radius;
  p.pathOptimizationRange = p.radius;
  p.updateFlags = 0;  // never steers: others go around it
  p.queryFilterType = (unsigned char)FilterFor(NavAreas::kAllAreas);
  // A full crowd gives -1, and FrameUpdate then leaves the obstacle out.
  o.crowdIndex_ = crowd_->crowd->addAgent(Ptr(onMesh), &p);
  o.lastPosition_ = c;
}

// Finds the path to destination_ and prepares the lengths behind remainingDistance. It needs a
// mesh and an agent that is in the crowd or placed_. Without a path, the old corners and the
// crowd's target are dropped.
void NavWorld::Plan(NavAgent& a) {
  a.pending_ = false;
  a.braked_ = false;
  a.refeed_ = true;
  const vec3 from = a.crowdIndex_ >= 0 ? V(crowd_->crowd->getAgent(a.crowdIndex_)->npos) : a.placedAt_;
  std::vector<vec3> corners;
  if (!mesh_->CalculatePath(from, a.destination_, corners, a.areaMask) || corners.empty()) {
    a.hasPath_ = false;
    a.corners_.clear();
    if (a.crowdIndex_ >= 0) crowd_->crowd->resetMoveTarget(a.crowdIndex_);
    return;
  }
  // The path counts as complete when it ends within 0.5 or two radii of the goal, whichever is
  // more: a radius of 0.4 allows 0.8.
  a.partial_ = DistXZ(corners.back(), a.destination_) > std::max(0.5f, a.radius * 2.f);
  a.planGap_ = DistXZ(from, a.destination_);
  a.corners_ = std::move(corners);
  a.remainingAfter_.assign(a.corners_.size(), 0.f);
  // Summed from the end, so entry i is the way left after corner i: legs of 3, 4 and 5 give 12, 9,
  // 5, 0. Testing before the decrement keeps the unsigned index from wrapping.
  for (size_t i = a.corners_.size() - 1; i-- > 0;)
    a.remainingAfter_[i] = a.remainingAfter_[i + 1] + glm::distance(a.corners_[i], a.corners_[i + 1]);
  // Corner 0 is the start itself, so the agent heads for corner 1 unless there is just one.
  a.corner_ = a.corners_.size() > 1 ? 1 : 0;
  a.distanceToCorner_ = glm::distance(from, a.corners_[a.corner_]);
  a.hasPath_ = true;
}

// Picks the point the crowd should walk to now and sends it only when refeed_ is set, since a new
// request makes the crowd search again. Call it only for an agent with a valid crowd index.
void NavWorld::Steer(NavAgent& a) {
  dtCrowd& crowd = *crowd_->crowd;
  if (!a.hasPath_) {
    // The target is cleared once; with refeed_ then false, later frames leave the crowd alone.
    if (a.refeed_) crowd.resetMoveTarget(a.crowdIndex_);
    a.refeed_ = false;
    return;
  }
  if (a.stopped_ || a.braked_) {
    if (a.refeed_) crowd.resetMoveTarget(a.crowdIndex_);
    a.refeed_ = false;
    return;
  }
  const dtCrowdAgent* ca = crowd.getAgent(a.crowdIndex_);
  const vec3 pos = V(ca->npos);
  // Turn the corner a little early so the crowd, which slows down near the
  // end of what it was given, keeps its pace through the bend.
  const float turnEarly = std::max(1.f, a.radius * 3.f);
  const size_t last = a.corners_.size() - 1;
  // A loop, because one frame can bring the agent within reach of several close corners.
  while (a.corner_ < last && DistXZ(pos, a.corners_[a.corner_]) < turnEarly) {
    ++a.corner_;
    a.refeed_ = true;
  }
  // A partial path that got us closer was cut short by the search budget
  // (a walk across the whole city), not by a wall: plan the rest from here.
  if (a.partial_ && a.corner_ == last && DistXZ(pos, a.corners_[last]) < turnEarly &&
      DistXZ(pos, a.destination_) < a.planGap_ - 5.f) {
    // FrameUpdate plans again in a later frame. The 5 of progress asked for above ends the cycle
    // at a goal that cannot be reached: planned from 300 away, an agent stopping at 180 plans
    // again, one stopping at 297 does not.
    a.pending_ = true;
    return;
  }
  const vec3 corner = a.corners_[a.corner_];
  const vec3 prev = a.corners_[a.corner_ > 0 ? a.corner_ - 1 : 0];
  const float segment = glm::distance(prev, corner);
  // Two corners at one spot have no direction; zero keeps the target on the corner instead of
  // dividing by zero.
  const vec3 dir = segment > 0 ? (corner - prev) / segment : vec3(0.f);
  // The crowd brakes into the end of what it is given, so the last leg ends
  // stoppingDistance short and the agent comes to rest there.
  float reach = segment;
  // A last leg of 10 with a stoppingDistance of 2 ends at 8. A leg shorter than that distance ends
  // where it began.
  if (a.corner_ == last && a.stoppingDistance > 0) reach = std::max(0.f, segment - a.stoppingDistance);
  const vec3 end = prev + dir * reach;
  vec3 target = end;
  if (DistXZ(pos, end) > kLegLength && segment > 0) {
    // Projects the agent onto the leg and aims kLegLength further: 5 along a leg of 40 gives a
    // target at 21. The clamp covers an agent pushed back behind the start or past the end.
    const float along = glm::clamp(glm::dot(pos - prev, dir), 0.f, reach);
    target = prev + dir * std::min(reach, along + kLegLength);
  }
  // The crowd can have no target although a path exists, for instance after a failed request, so
  // it is asked again.
  if (ca->targetState == DT_CROWDAGENT_TARGET_NONE || ca->targetState == DT_CROWDAGENT_TARGET_FAILED) a.refeed_ = true;
  // Refresh a mid-segment target once the agent is halfway to it.
  if (a.fed_ != end && DistXZ(pos, a.fed_) < kLegLength * 0.5f) a.refeed_ = true;
  if (!a.refeed_) return;
  const dtQueryFilter* f = crowd.getFilter(ca->params.queryFilterType);
  vec3 onMesh;
  // Points along a straight leg need not touch the floor, so the target is moved to the nearest
  // polygon the agent's own filter allows.
  const dtPolyRef ref = mesh_->impl().Nearest(target, vec3(1.f, 2.f, 1.f), *f, onMesh);
  // If no polygon is found or the request is refused, refeed_ stays set and the next frame tries
  // again.
  if (ref && crowd.requestMoveTarget(a.crowdIndex_, ref, Ptr(onMesh))) {
    // Keeps the point before it was moved to the floor, because the refresh test above compares it
    // with end, which is not moved either.
    a.fed_ = target;
    a.refeed_ = false;
  }
}

// Copies the crowd's result to the agent and its object. Runs after the crowd's step, so the
// position is this frame's.
void NavWorld::Collect(NavAgent& a, float dt) {
  const dtCrowdAgent* ca = crowd_->crowd->getAgent(a.crowdIndex_);
  const vec3 pos = V(ca->npos);
  a.velocity_ = V(ca->vel);
  a.desiredVelocity_ = V(ca->dvel);
  if (a.updatePosition) a.transform().SetPosition(pos);
  if (a.updateRotation && dt > 0) {
    // Turning follows the flat velocity, so slopes do not tilt the body. Below 0.1 the agent keeps
    // its facing, as such slow drift gives no steady direction.
    const vec3 heading(a.velocity_.x, 0.f, a.velocity_.z);
    if (glm::length(heading) > 0.1f) {
      const quat want = Mathf::LookRotation(heading);
      a.transform().SetRotation(Mathf::RotateTowards(a.transform().rotation(), want, a.angularSpeed * dt));
    }
  }
  if (a.hasPath_) {
    a.distanceToCorner_ = glm::distance(pos, a.corners_[a.corner_]);
    if (!a.braked_ && a.corner_ + 1 == a.corners_.size() && a.stoppingDistance > 0 &&
        a.remainingDistance() <= a.stoppingDistance) {
      // Stays set until the next Plan, so an agent nudged away after arriving does not set off
      // again. The refeed makes the next Steer clear its target.
      a.braked_ = true;
      a.refeed_ = true;
    }
  }
}

void NavWorld::Follow(NavAgent& a) {
  // Something else walks the body (a motor, the physics): the crowd's copy
  // of the agent is put where the body is, along the mesh, so its path,
  // desired velocity and remaining distance start from there.
  dtCrowd& crowd = *crowd_->crowd;
  dtCrowdAgent* ca = crowd.getEditableAgent(a.crowdIndex_);
  const vec3 body = a.transform().position();
  if (DistXZ(body, V(ca->npos)) < 1e-4f) return;
  const dtQueryFilter* f = crowd.getFilter(ca->params.queryFilterType);
  // Slides the corridor along the mesh towards the body. Walls hold it back, so it may stop short;
  // the distance test below catches that.
  ca->corridor.movePosition(&body.x, mesh_->impl().query, f);
  const float* onFloor = ca->corridor.getPos();
  std::copy(onFloor, onFloor + 3, ca->npos);
  // Thrown, carried or teleported further than a walk along the floor
  // reaches: join again where the body is now.
  if (DistXZ(body, V(ca->npos)) > std::max(1.f, a.radius * 3.f)) {
    Place(a, body);
    return;
  }
  a.distanceToCorner_ = a.hasPath_ ? glm::distance(V(ca->npos), a.corners_[a.corner_]) : 0.f;
}

// The order matters. Obstacles move first so that agents avoid them where they are now, plans and
// targets come before the crowd's single step, and results are read after it. Without a crowd
// nothing happens.
void NavWorld::FrameUpdate(float dt) {
  if (!crowd_) return;
  dtCrowd& crowd = *crowd_->crowd;
  for (NavObstacle* o : obstacles_) {
    if (o->crowdIndex_ < 0) continue;
    dtCrowdAgent* ca = crowd.getEditableAgent(o->crowdIndex_);
    const vec3 c = o->worldCenter();
    // Obstacles are moved from outside, so their speed comes from the change in position: 0.5 in
    // 0.05 s is 10. Avoidance uses it to judge where they are heading.
    const vec3 v = dt > 0 ? (c - o->lastPosition_) / dt : vec3(0.f);
    o->lastPosition_ = c;
    // Only x and z follow the object; y stays at the floor height found by Join.
    ca->npos[0] = c.x;
    ca->npos[2] = c.z;
    // With the same value in all three, the crowd finds no difference to accelerate or brake over.
    ca->vel[0] = ca->nvel[0] = ca->dvel[0] = v.x;
    ca->vel[2] = ca->nvel[2] = ca->dvel[2] = v.z;
  }
  // Shared by both kinds of agent. Those beyond pathsPerFrame keep pending_ and are planned in
  // later frames.
  int planned = 0;
  for (NavAgent* a : agents_) {
    if (a->placed_) {
      // Planning only: its own motor walks the path.
      if (a->pending_ && planned < pathsPerFrame) {
        Plan(*a);
        ++planned;
      }
      continue;
    }
    if (a->crowdIndex_ < 0) continue;
    if (!a->updatePosition) Follow(*a);
    // Follow may have placed the agent anew, which can fail and leave it without an index.
    if (a->crowdIndex_ < 0) continue;
    const float now[5] = {a->radius, a->height, a->acceleration, a->speed, 0};
    if (!std::equal(now, now + 4, a->pushed_) || a->pushedFilter_ != FilterFor(a->areaMask)) {
      // Begins with the current parameters, so the ones not set below, such as updateFlags and
      // separationWeight, are kept.
      dtCrowdAgentParams p = crowd.getAgent(a->crowdIndex_)->params;
      p.radius = a->radius;
      p.height = a->height;
      p.maxAcceleration = a->acceleration;
      p.maxSpeed = a->speed;
      p.collisionQueryRange = a->radius * 12.f;
      p.pathOptimizationRange = a->radius * 30.f;
      p.queryFilterType = (unsigned char)FilterFor(a->areaMask);
      crowd.updateAgentParameters(a->crowdIndex_, &p);
      std::copy(now, now + 4, a->pushed_);
      a->pushedFilter_ = p.queryFilterType;
    }
    if (a->pending_ && planned < pathsPerFrame) {
      Plan(*a);
      ++planned;
    }
    // After Plan, so a new path is fed to the crowd in the same frame.
    Steer(*a);
  }
  if (dt > 0) crowd.update(dt, nullptr);  // paused: nobody moves
  for (NavObstacle* o : obstacles_) {
    if (o->crowdIndex_ < 0) continue;
    // The crowd pushes bodies apart; an obstacle stays where its object is.
    dtCrowdAgent* ca = crowd.getEditableAgent(o->crowdIndex_);
    ca->npos[0] = o->lastPosition_.x;
    ca->npos[2] = o->lastPosition_.z;
  }
  for (NavAgent* a : agents_) {
    if (a->crowdIndex_ >= 0) Collect(*a, dt);
    else if (a->placed_) FollowPlanOnly(*a, dt);
  }
}

// Tracks progress for an agent whose own motor moves it: measures its velocity, moves on to the
// next corner and offers a desired velocity for the motor to follow. The transform is only read.
void NavWorld::FollowPlanOnly(NavAgent& a, float dt) {
  // The body is wherever its motor took it: the path is measured from there.
  const vec3 pos = a.transform().position();
  if (dt > 0) a.velocity_ = (pos - a.lastBody_) / dt;
  a.lastBody_ = pos;
  if (!a.hasPath_ || a.corners_.empty()) {
    a.desiredVelocity_ = vec3(0.f);
    return;
  }
  // The same distance as in Steer, so both kinds of agent turn corners alike.
  const float turnEarly = std::max(1.f, a.radius * 3.f);
  while (a.corner_ + 1 < a.corners_.size() && DistXZ(pos, a.corners_[a.corner_]) < turnEarly) ++a.corner_;
  const vec3 to = a.corners_[a.corner_] - pos;
  a.distanceToCorner_ = glm::length(to);
  const vec3 flat(to.x, 0.f, to.z);
  const float len = glm::length(flat);
  // Flat and at full speed towards the corner. Right on top of it there is no direction to take,
  // so the result is zero, as it is when stopped.
  a.desiredVelocity_ = len > 1e-3f && !a.stopped_ ? flat / len * a.speed : vec3(0.f);
}

bool NavWorld::SamplePosition(const vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
  // Cleared first, so without a mesh the caller sees a miss and not an earlier hit.
  hit = NavMeshHit{};
  NavMesh* m = EnsureBuilt();
  return m && m->SamplePosition(point, maxDistance, areaMask, hit);
}

bool NavWorld::RandomPointAround(const vec3& center, float radius, vec3& result, int areaMask) {
  // The first query may build the mesh. Without one the answer is false and result is left as it
  // was.
  NavMesh* m = EnsureBuilt();
  return m && m->RandomPointAround(center, radius, result, areaMask);
}

}  // namespace engine
