#include "kits/traffic/TrafficSpawner.h"

#include "engine/core/Time.h"
#include "kits/traffic/TrafficManager.h"

namespace kits {

int TrafficSpawner::SpawnNow(int budget) {
  TrafficManager* m = manager ? manager.get() : TrafficManager::Instance();
  return m ? m->SpawnTick(budget) : 0;
}

void TrafficSpawner::Update() {
  wait_ -= engine::Time::deltaTime();
  if (wait_ > 0.f) return;
  wait_ = interval;
  SpawnNow(perRound);
}

}  // namespace kits
