/*
 * Spawns traffic up to a maximum per kind and keeps the counts that limit it. TrySpawn checks for
 * a free slot, has a finder choose a point, hands it to the game's builder and registers the
 * result, which raises the count; TrafficMember::Release lowers it again. SpawnTick repeats
 * TrySpawn kind by kind within a budget. Populate runs the same path with a changed inner ring and
 * two flags that steer the finders, and puts all three back before it returns.
 */
#include "kits/traffic/TrafficManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Camera.h"
#include "kits/traffic/TrafficMember.h"
#include "kits/vehicles/PathNode.h"

namespace kits {
namespace {

engine::Ref<TrafficManager> gInstance;

float GroundDistance(const engine::vec3& a, const engine::vec3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

TrafficManager* TrafficManager::Instance() { return gInstance.get(); }

void TrafficManager::Awake() {
  if (TrafficManager* other = gInstance.get(); other && other != this)
    engine::Log::Warning("TrafficManager: a second manager in the scene takes over from ", other->object().name());
  gInstance = this;
}

void TrafficManager::OnDestroy() {
  // When a newer manager has taken over, the older one's destruction must leave the newer one in
  // place.
  if (gInstance.get() == this) gInstance.reset();
}

int& TrafficManager::CountRef(TrafficKind kind) {
  switch (kind) {
    case TrafficKind::Person: return currentPersons;
    case TrafficKind::Chase: return currentChaseVehicles;
    case TrafficKind::Vehicle: break;
  }
  return currentVehicles;
}

// The cast only lets this share CountRef's switch; the count is read and returned by value.
int TrafficManager::current(TrafficKind kind) const { return const_cast<TrafficManager*>(this)->CountRef(kind); }

int TrafficManager::maximum(TrafficKind kind) const {
  switch (kind) {
    case TrafficKind::Person: return maxPersons;
    case TrafficKind::Chase: return maxChaseVehicles;
    case TrafficKind::Vehicle: break;
  }
  return maxVehicles;
}

void TrafficManager::Count(TrafficKind kind, int delta) {
  int& c = CountRef(kind);
  c = std::max(0, c + delta);
}

TrafficMember& TrafficManager::Register(engine::SceneObject& object, TrafficKind kind) {
  TrafficMember* m = object.GetComponent<TrafficMember>();
  if (!m) m = &object.AddComponent<TrafficMember>();
  // Re-registering moves the object between counters instead of counting
  // it twice.
  m->Release();
  // Release needed the old kind and manager to lower the right counter, so both are overwritten
  // only after it.
  m->kind = kind;
  m->manager = this;
  m->counted_ = true;
  Count(kind, +1);
  // The list is pruned only on registration, so Spaced has to skip dead and released entries
  // itself.
  std::erase_if(members_, [](const engine::Ref<TrafficMember>& r) { return !r || !r->counted(); });
  members_.push_back(m);
  return *m;
}

bool TrafficManager::InView(const engine::vec3& point) const {
  engine::render::Camera* cam = viewCamera ? viewCamera.get() : engine::render::Camera::main();
  if (!cam || !cam->isActiveAndEnabled()) return false;
  const engine::Transform& t = cam->transform();
  // Camera axes: x right, y up, z forward.
  const engine::vec3 local = t.InverseTransformDirection(point - t.position());
  // The limit is on straight-line distance, so the far end of the view is a sphere rather than a
  // flat plane.
  const float far = std::min(viewDistance, cam->farClip);
  if (glm::length(local) > far) return false;
  if (cam->orthographic) {
    const float halfH = cam->orthographicSize * viewMargin;
    return std::abs(local.y) <= halfH && std::abs(local.x) <= halfH * viewAspect && local.z > 0.f;
  }
  // Points level with or behind the camera are out before the slopes below are applied to their
  // depth.
  if (local.z <= 0.f) return false;
  // A 60 degree field of view gives tan 30 = 0.577, widened by 1.25 to 0.72, and 1.28 across at
  // 16:9. A point 10 m ahead then counts as seen up to 7.2 m above or below the axis and 12.8 m to
  // either side.
  const float tanV = std::tan(glm::radians(cam->fieldOfView) * 0.5f) * viewMargin;
  const float tanH = tanV * viewAspect;
  return std::abs(local.y) <= local.z * tanV && std::abs(local.x) <= local.z * tanH;
}

bool TrafficManager::InRing(const engine::vec3& point) const {
  if (!player) return false;
  const float d = GroundDistance(point, player->transform().position());
  return d >= minSpawnDistance && d <= maxSpawnDistance;
}

bool TrafficManager::Acceptable(const engine::vec3& point) const {
  // Populating waives only the view test; the ring still holds.
  return InRing(point) && (populating_ || !InView(point));
}

bool TrafficManager::Spaced(const engine::vec3& point) const {
  for (const auto& r : members_) {
    const TrafficMember* m = r.get();
    // Persons never block a car, but chase vehicles do. The distance below includes height, so a
    // car on a level far enough above or below does not block either.
    if (!m || !m->counted() || m->kind == TrafficKind::Person) continue;
    if (glm::distance(m->transform().position(), point) < vehicleSpacing) return false;
  }
  return true;
}

void TrafficManager::SetPathNodes(const std::vector<PathNode*>& nodes) {
  nodes_.assign(nodes.begin(), nodes.end());
  // Marks the list as complete, so the finders do not replace it with a scene scan. An empty list
  // stays empty and yields no vehicle points.
  nodesGathered_ = true;
}

void TrafficManager::RefreshPathNodes() {
  nodes_.clear();
  for (PathNode* n : scene().FindObjectsOfType<PathNode>()) nodes_.push_back(n);
  nodesGathered_ = true;
}

bool TrafficManager::FindVehiclePoint(TrafficSpawnPoint& out) {
  if (!nodesGathered_) RefreshPathNodes();
  // The loop below uses each node without a null check and relies on this sweep.
  std::erase_if(nodes_, [](const engine::Ref<PathNode>& n) { return !n; });
  // Every node that qualifies, then one at random: the network is small
  // enough (a few thousand nodes) that a scan per spawn costs nothing next
  // to building the car.
  std::vector<PathNode*> fit;
  for (const auto& r : nodes_) {
    PathNode* n = r.get();
    // A node without a successor has no lane to face along, and next is dereferenced further down.
    if (!n->next || !n->isActiveAndEnabled()) continue;
    const engine::vec3 p = n->transform().position();
    if (Acceptable(p) && Spaced(p)) fit.push_back(n);
  }
  if (fit.empty()) return false;
  PathNode* n = fit[size_t(engine::Random::Range(0, int(fit.size())))];
  if (populating_ && player) {
    // Filling the streets at once: as many cars at each distance rather
    // than on each square metre, so the streets round the player, the ones
    // he sees, are as busy as a city's are.
    const engine::vec3 at = player->transform().position();
    // Each node weighs one over its distance: 0.05 at 20 m, 0.01 at 100 m, so a single near node
    // is five times as likely. The floor of 10 m keeps a node at the player's feet from
    // outweighing everything.
    float total = 0.f;
    std::vector<float> weight(fit.size());
    for (size_t i = 0; i < fit.size(); ++i)
      total += weight[i] = 1.f / std::max(GroundDistance(fit[i]->transform().position(), at), 10.f);
    float pick = engine::Random::Range(0.f, total);
    // Walks the weights until the pick is used up: with 0.05 and 0.01, a pick of 0.055 leaves
    // 0.005 after the first and ends on the second. The test for the last index catches a
    // remainder left by rounding.
    for (size_t i = 0; i < fit.size(); ++i)
      if ((pick -= weight[i]) <= 0.f || i + 1 == fit.size()) {
        n = fit[i];
        break;
      }
  }
  out.node = n;
  out.position = n->transform().position();
  engine::vec3 along = n->next->transform().position() - out.position;
  // Cars stand level even on a slope. If nothing is left once the height is gone, the direction
  // cannot be normalized and the node's own rotation is used.
  along.y = 0.f;
  out.rotation = glm::length(along) > 1e-4f ? engine::Mathf::LookRotation(glm::normalize(along))
                                            : n->transform().rotation();
  const engine::vec3 f = out.rotation * engine::vec3(0, 0, 1);
  // Taken from the turned forward vector with x first, so facing +z gives 0 and facing +x gives
  // 90.
  out.heading = glm::degrees(std::atan2(f.x, f.z));
  return true;
}

bool TrafficManager::FindVehiclePointInSight(TrafficSpawnPoint& out) {
  if (!nodesGathered_) RefreshPathNodes();
  if (!player) return false;
  const engine::vec3 at = player->transform().position();
  struct Spot {
    PathNode* node;
    engine::vec3 point;
  };
  std::vector<Spot> fit;
  constexpr float kStep = 4.f;
  for (const auto& r : nodes_) {
    PathNode* n = r.get();
    if (!n || !n->next || !n->isActiveAndEnabled()) continue;
    const engine::vec3 a = n->transform().position(), b = n->next->transform().position();
    // A lane starting outside the ring can still reach into it, by its own length at most: with a
    // 120 m ring and a 30 m lane, starts up to 150 m away are kept.
    if (GroundDistance(a, at) > maxSpawnDistance + glm::distance(a, b)) continue;
    // An 18 m lane gives 4 steps, with points at 0, 4.5, 9 and 13.5 m. The end is left out, being
    // the next node's own position; a lane shorter than one step still offers its start.
    const int steps = std::max(1, int(glm::distance(a, b) / kStep));
    for (int k = 0; k < steps; ++k) {
      const engine::vec3 p = glm::mix(a, b, float(k) / float(steps));
      // Tests the view directly instead of through Acceptable, which would refuse visible points
      // outside Populate and ignore the view within it.
      if (InRing(p) && InView(p) && Spaced(p)) fit.push_back({n, p});
    }
  }
  if (fit.empty()) return false;
  const Spot& s = fit[size_t(engine::Random::Range(0, int(fit.size())))];
  out.node = s.node;
  out.position = s.point;
  engine::vec3 along = s.node->next->transform().position() - s.node->transform().position();
  along.y = 0.f;
  out.rotation = glm::length(along) > 1e-4f ? engine::Mathf::LookRotation(glm::normalize(along))
                                            : s.node->transform().rotation();
  const engine::vec3 f = out.rotation * engine::vec3(0, 0, 1);
  out.heading = glm::degrees(std::atan2(f.x, f.z));
  return true;
}

bool TrafficManager::FindPersonPoint(TrafficSpawnPoint& out) {
  if (!player) return false;
  auto& nav = scene().System<engine::NavWorld>();
  const engine::vec3 centre = player->transform().position();
  for (int i = 0; i < spawnAttempts; ++i) {
    engine::vec3 p;
    // Filling at once, people come at every distance alike (near ones are
    // the ones the player sees), not spread thin over the whole ring.
    const float radius =
        populating_ ? engine::Random::Range(minSpawnDistance, maxSpawnDistance) : maxSpawnDistance;
    if (!nav.RandomPointAround(centre, radius, p, personAreaMask)) return false;  // no mesh at all
    // The navigation query covers the whole disc, so points inside the inner ring come up too;
    // each refusal uses one of the spawnAttempts.
    if (!Acceptable(p)) continue;
    out.node = nullptr;
    out.position = p;
    const float yaw = engine::Random::Range(0.f, 360.f);
    out.rotation = engine::Mathf::Euler(engine::vec3(0.f, yaw, 0.f));
    out.heading = yaw;
    return true;
  }
  return false;
}

engine::SceneObject* TrafficManager::TrySpawn(TrafficKind kind) {
  if (!player || current(kind) >= maximum(kind)) return nullptr;
  const TrafficBuilder& build = kind == TrafficKind::Person    ? spawnPerson
                                : kind == TrafficKind::Vehicle ? spawnVehicle
                                                               : spawnChaseVehicle;
  if (!build) return nullptr;
  TrafficSpawnPoint at;
  const bool found = kind == TrafficKind::Person ? FindPersonPoint(at)
                     : inSightOnly_              ? FindVehiclePointInSight(at)
                                                 : FindVehiclePoint(at);
  if (!found) return nullptr;
  engine::SceneObject* o = build(scene(), at);
  if (!o) return nullptr;
  // The slot is taken only once an object exists, so a failed search or an empty build costs
  // nothing.
  Register(*o, kind);
  return o;
}

int TrafficManager::Populate(float nearest) {
  if (!player) return 0;
  const float ring = minSpawnDistance;
  // Capped so that the inner edge cannot pass the outer one, which would leave no ring at all.
  minSpawnDistance = std::min(nearest, maxSpawnDistance);
  populating_ = true;
  int made = 0;
  inSightOnly_ = true;
  for (int i = 0; i < populateInSight && TrySpawn(TrafficKind::Vehicle); ++i) ++made;
  inSightOnly_ = false;
  // Worked out after the cars in sight, which already hold their slots: with the default maxima
  // and 2 such cars, 10 + 20 + 0 = 30 remain. Each kind is floored at 0 so that a surplus in one
  // does not eat into the others.
  const int slots = std::max(0, maxVehicles - currentVehicles) + std::max(0, maxPersons - currentPersons) +
                    std::max(0, maxChaseVehicles - currentChaseVehicles);
  made += SpawnTick(slots);
  populating_ = false;
  minSpawnDistance = ring;
  return made;
}

int TrafficManager::SpawnTick(int budget) {
  if (!player) return 0;
  int made = 0;
  // The kinds share one budget in this order, so while enough car points fit, cars can use up a
  // whole round and persons wait for a later one.
  for (TrafficKind kind : {TrafficKind::Vehicle, TrafficKind::Person, TrafficKind::Chase}) {
    // A failed try means no point fits right now; the next tick tries again.
    while (made < budget && current(kind) < maximum(kind) && TrySpawn(kind)) ++made;
  }
  return made;
}

}  // namespace kits
