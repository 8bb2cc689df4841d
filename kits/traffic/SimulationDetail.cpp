#include "kits/traffic/SimulationDetail.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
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

void SimulationDetail::Update() { ReadFocus(); }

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
  return Within(at, full, personNearRadius, personViewRadius);
}

bool SimulationDetail::Within(const engine::vec3& at, bool full, float nearR, float viewR) const {
  if (!hasFocus_ || !isActiveAndEnabled()) return true;
  const float slack = full ? margin : 0.f;
  const float d = DistanceToFocus(at);
  if (d <= nearR + slack) return true;
  if (d > viewR + slack) return false;
  // The frustum test only for what is in the band between the two radii.
  const TrafficManager* traffic = TrafficManager::Instance();
  return traffic && traffic->InView(at);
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
