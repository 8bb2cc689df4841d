/*
 * Decides whether a mover at a given position gets full simulation, from two radii round a focus
 * copied from the traffic manager's player on each Update. Strollers reported through NoteStroller
 * fill one-metre distance bins; CountStrollers turns these into a scale on the people's two radii
 * and empties them for the next count. The free functions at the end ask the current instance, and
 * switch a mover's colliders off and on.
 */
#include "kits/traffic/SimulationDetail.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/core/Transform.h"
#include "kits/traffic/TrafficManager.h"

namespace kits {

void SimulationDetail::Awake() {
  if (instance_ && instance_ != this) engine::Log::Warning("a second SimulationDetail takes over");
  instance_ = this;
  ReadFocus();
}

void SimulationDetail::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void SimulationDetail::Update() {
  ReadFocus();
  if (engine::Time::time() - countedSince_ >= personCountEvery) CountStrollers();
}

void SimulationDetail::NoteStroller(const engine::vec3& at) {
  // Truncation puts 12.7 m in bin 12. Without a focus the distance is 0, so every look lands in
  // bin 0; looks from 64 m out are dropped.
  const int bin = int(DistanceToFocus(at));
  if (bin >= 0 && bin < kBins) ++bins_[bin];
}

void SimulationDetail::CountStrollers() {
  countedSince_ = engine::Time::time();
  // The distance within which the budget's worth of strollers stand: the
  // radius the people get, the view radius scaled alike.
  float radius = personNearRadius;
  int within = 0;
  for (int bin = 0; bin < kBins && float(bin) < personNearRadius; ++bin) {
    within += bins_[bin];
    if (within >= personBudget) {
      // With the defaults, if the 60th stroller falls in bin 19 the radius is 20 m and the scale
      // 20 / 35, about 0.57, which also brings the 50 m view radius down to about 29 m.
      radius = std::max(personMinRadius, float(bin + 1));
      break;
    }
  }
  // The cap at 1 matters when personMinRadius is set above personNearRadius: the budget may shrink
  // the radii but not widen them.
  personScale_ = personNearRadius > 0.f ? std::min(1.f, radius / personNearRadius) : 1.f;
  std::fill(std::begin(bins_), std::end(bins_), 0);
}

void SimulationDetail::ReadFocus() {
  TrafficManager* traffic = TrafficManager::Instance();
  hasFocus_ = traffic && traffic->player;
  if (hasFocus_) focus_ = traffic->player->transform().position();
}

float SimulationDetail::DistanceToFocus(const engine::vec3& at) const {
  if (!hasFocus_) return 0.f;
  return glm::length(engine::vec2(at.x - focus_.x, at.z - focus_.z));
}

bool SimulationDetail::WantsFull(const engine::vec3& at, bool full) const {
  return Within(at, full, nearRadius, viewRadius);
}

bool SimulationDetail::PersonWantsFull(const engine::vec3& at, bool full) const {
  return Within(at, full, personNearRadius * personScale_, personViewRadius * personScale_);
}

bool SimulationDetail::Within(const engine::vec3& at, bool full, float nearR, float viewR) const {
  if (!hasFocus_ || !isActiveAndEnabled()) return true;
  // With the default car radii a mover enters full life at 50 m out of view but leaves it only
  // beyond 60 m.
  const float slack = full ? margin : 0.f;
  const float d = DistanceToFocus(at);
  if (d <= nearR + slack) return true;
  if (d > viewR + slack) return false;
  // The frustum test only for what is in the band between the two radii.
  const TrafficManager* traffic = TrafficManager::Instance();
  return traffic && traffic->InView(at);
}

void SwitchOffColliders(engine::SceneObject& mover, std::vector<engine::Ref<engine::Collider>>& kept) {
  kept.clear();
  std::vector<engine::Collider*> colliders;
  mover.GetComponentsInChildren<engine::Collider>(colliders);
  for (engine::Collider* c : colliders) {
    // Colliders that were already off are not recorded, so the way back leaves them off.
    if (!c->enabled()) continue;
    kept.emplace_back(c);
    c->SetEnabled(false);
  }
}

void SwitchOnColliders(std::vector<engine::Ref<engine::Collider>>& kept) {
  for (const auto& c : kept)
    if (c) c->SetEnabled(true);
  kept.clear();
}

bool WantsFullSimulation(const engine::vec3& at, bool full) {
  const SimulationDetail* d = SimulationDetail::Instance();
  return !d || d->WantsFull(at, full);
}

bool PersonWantsFullSimulation(const engine::vec3& at, bool full) {
  const SimulationDetail* d = SimulationDetail::Instance();
  return !d || d->PersonWantsFull(at, full);
}

}  // namespace kits
