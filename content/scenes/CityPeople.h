#pragma once
// The people and the police of the city: the traffic manager's persons are
// role people (Person recipe), a bystander and an officer stand near the
// hero's start, static officers guard the police lock-up (the garage)
// behind a zone that wakes them, every hero look carries the watcher that turns alarms into
// reactions, and police cars with a seated officer come after the hero
// while an alarm is fresh.
#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine
namespace kits {
class TrafficManager;
}
class PoliceDispatch;

namespace content {

struct BuiltCity;

// Spawns a random role person at each traffic person point.
void UseCityPeople(kits::TrafficManager& traffic);
// A police car chasing the player, an armed officer at the wheel.
engine::SceneObject& MakePoliceCar(engine::Scene& s, const engine::vec3& at, const engine::quat& facing);
// The people present from the start, the lock-up's guard and its zone,
// under holder (switched on with the city's traffic, after the city: their
// agents need its floor).
void PlaceCityPeople(engine::Scene& s, const BuiltCity& city, const engine::Transform& heroStart,
                     engine::SceneObject& holder);
// The watcher around a hero, centred on him.
void AddPoliceWatcher(engine::SceneObject& hero);
// Open world police cars through the traffic manager.
PoliceDispatch& AddAlarmPolice(engine::SceneObject& control, kits::TrafficManager& traffic);

}  // namespace content
