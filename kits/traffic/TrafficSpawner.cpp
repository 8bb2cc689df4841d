/*
 * Counts down game time and runs a spawn round whenever the wait runs out, optionally starting
 * with one big fill.
 */
#include "kits/traffic/TrafficSpawner.h"

#include "engine/core/Time.h"
#include "kits/traffic/TrafficManager.h"

namespace kits {

int TrafficSpawner::SpawnNow(int budget) {
  TrafficManager* m = manager ? manager.get() : TrafficManager::Instance();
  return m ? m->SpawnTick(budget) : 0;
}

void TrafficSpawner::Update() {
  if (populateFrom > 0.f && !populated_) {
    TrafficManager* m = manager ? manager.get() : TrafficManager::Instance();
    if (m && m->player) {
      // Set only once a player exists; until then the ordinary rounds below keep running.
      populated_ = true;
      m->Populate(populateFrom);
      wait_ = interval;
      return;
    }
  }
  wait_ -= engine::Time::deltaTime();
  if (wait_ > 0.f) return;
  wait_ = interval;
  SpawnNow(perRound);
}

}  // namespace kits
