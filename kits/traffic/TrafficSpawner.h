#pragma once
// Paces the traffic manager's spawning. Scenes put it on its own object
// (the gym and the club switch that object off while the hero is inside);
// while it is off, or disabled, nothing new appears. Removals still hand
// their slots back, so the city fills up again when it comes back on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits {

class TrafficManager;

class TrafficSpawner : public engine::Component {
 public:
  // Null: TrafficManager::Instance().
  engine::Ref<TrafficManager> manager;
  // Seconds of game time between spawn rounds, and how many objects one
  // round may make; a few at a time keeps a refill from costing one frame.
  float interval = 0.25f;
  int perRound = 2;
  // The first round (once the manager has a player) fills every slot at
  // once, from this near to the player out (TrafficManager::Populate);
  // 0 or less: the first round is an ordinary one.
  float populateFrom = 0.f;

  bool spawning() const { return isActiveAndEnabled(); }
  // Runs a round now (a scene start that wants traffic at once).
  int SpawnNow(int budget);

  void Update() override;

 private:
  float wait_ = 0.f;
  bool populated_ = false;
};

}  // namespace kits
