#pragma once
// Where the city is simulated in full. Near the hero, and in sight of the
// view camera a little farther out, cars are driven by their physics and
// people walk on their motors; beyond that they are moved along their
// lanes and paths without touching the physics world at all, which is what
// lets a city hold a crowd. The focus (the traffic manager's player) and the
// camera are read once a frame; movers ask WantsFull() on their own turn.
//
// Without one in the scene everything is simulated in full.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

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

  static SimulationDetail* Instance() { return instance_; }
  // Whether a mover at `at` should be simulated in full; `full` is what it
  // has now.
  bool WantsFull(const engine::vec3& at, bool full) const;
  bool PersonWantsFull(const engine::vec3& at, bool full) const;
  // Ground distance from the hero (0 while there is none).
  float DistanceToFocus(const engine::vec3& at) const;
  bool hasFocus() const { return hasFocus_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ReadFocus();
  bool Within(const engine::vec3& at, bool full, float nearR, float viewR) const;
  static inline SimulationDetail* instance_ = nullptr;
  engine::vec3 focus_{0.f};
  bool hasFocus_ = false;
};

// The answer for scenes without a SimulationDetail: full.
bool WantsFullSimulation(const engine::vec3& at, bool full);
bool PersonWantsFullSimulation(const engine::vec3& at, bool full);

}  // namespace kits
