#pragma once
// Sends police cars after the hero. In the open world they come while an
// alarm is fresh (gunfire or a run-over seen by the watcher around the
// hero): the traffic manager spawns them out of view as chase vehicles, up
// to alarmCars, until wantedSeconds after the last alarm. In a chase level
// the level's own count (standingCars) comes the same way, alarm or not;
// with no traffic manager those are put on the road behind the player's car
// at the start.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace kits {
class TrafficManager;
}

class PoliceDispatch : public engine::Component {
 public:
  using CarBuilder =
      std::function<engine::SceneObject*(engine::Scene&, const engine::vec3&, const engine::quat&)>;

  engine::Ref<kits::TrafficManager> traffic;
  int alarmCars = 2;
  float wantedSeconds = 40.f;

  int standingCars = 0;
  float standingBehind = 35.f;  // metres behind the player's car, each next car further
  CarBuilder spawnCar;

  bool wanted() const;
  int standingSpawned() const { return standingSpawned_; }

  void Update() override;

 private:
  float lastAlarm_ = -1e9f;
  int standingSpawned_ = 0;
};

// Officers hunting the hero now: on foot, provoked or woken, and in cars
// that chase him.
int PoliceHunting(const engine::Scene& scene);
