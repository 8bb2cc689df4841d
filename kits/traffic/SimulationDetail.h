#pragma once
// Where the city is simulated in full. Near the hero, and in sight of the
// view camera a little farther out, cars are driven by their physics and
// people walk on their motors; beyond that they are moved along their
// lanes and paths without touching the physics world at all, which is what
// lets a city hold a crowd. The focus (the traffic manager's player) and the
// camera are read once a frame; movers ask WantsFull() on their own turn.
//
// Without one in the scene everything is simulated in full.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace kits {

class SimulationDetail : public engine::Component {
 public:
  // Full life within this ground distance of the hero, wherever it is...
  float nearRadius = 50.f;
  // ...and within this one where the view camera sees it: the hero's gun
  // reaches 120 m, so whatever he can aim at is solid.
  float viewRadius = 120.f;
  // People: the watcher hears gunfire within 30 m, fists reach two; a
  // walker 50 m off in view is a figure a few dozen pixels tall carried
  // along its path (what he loses: a shot at him from beyond 50 m passes,
  // and the crowd no longer steers him round other far walkers).
  float personNearRadius = 35.f;
  float personViewRadius = 50.f;
  // A mover already in full life keeps it until this much farther out, so
  // one on the edge does not switch back and forth.
  float margin = 10.f;
  // About this many strollers in full life at most, the nearest: where a
  // busy city crowds round the hero the people's radii shrink (never below
  // personMinRadius) so the near crowd, whose cost grows with how tightly
  // it packs, stays the size of a city of a few dozen. A city with fewer
  // strollers in reach never sees it.
  int personBudget = 60;
  float personMinRadius = 15.f;
  // The strollers' looks are counted over this long, the time in which
  // each looks once, and the radii set from the count.
  float personCountEvery = 0.3f;

  static SimulationDetail* Instance() { return instance_; }
  // Whether a mover at `at` should be simulated in full; `full` is what it
  // has now.
  bool WantsFull(const engine::vec3& at, bool full) const;
  bool PersonWantsFull(const engine::vec3& at, bool full) const;
  // Ground distance from the hero (0 while there is none).
  float DistanceToFocus(const engine::vec3& at) const;
  bool hasFocus() const { return hasFocus_; }
  // A stroller's look at whether to be in full life, counted for the budget.
  void NoteStroller(const engine::vec3& at);
  // The people's near radius now: personNearRadius, or less over budget.
  float personRadius() const { return personNearRadius * personScale_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ReadFocus();
  void CountStrollers();
  static constexpr int kBins = 64;  // a metre each, out to beyond any radius asked for
  int bins_[kBins] = {};
  float countedSince_ = 0.f;
  float personScale_ = 1.f;
  bool Within(const engine::vec3& at, bool full, float nearR, float viewR) const;
  static inline SimulationDetail* instance_ = nullptr;
  engine::vec3 focus_{0.f};
  bool hasFocus_ = false;
};

// A mover leaving the physics world switches off its enabled colliders (its
// children's too) and keeps them, to switch back on exactly those.
void SwitchOffColliders(engine::SceneObject& mover, std::vector<engine::Ref<engine::Collider>>& kept);
void SwitchOnColliders(std::vector<engine::Ref<engine::Collider>>& kept);

// The answer for scenes without a SimulationDetail: full.
bool WantsFullSimulation(const engine::vec3& at, bool full);
bool PersonWantsFullSimulation(const engine::vec3& at, bool full);

}  // namespace kits
