#pragma once
// The watcher around the hero: five times a second it collects every person
// within `radius` of its centre and, while an alarm is up, makes each of
// them react to it (AICharacterControl::RunOnFire): bystanders flee,
// officers and armed thugs draw and attack. Then it lowers the alarm. An
// alarm raised with nobody in range stays up until somebody is.
//
// Every hero look carries one, centred on him, so it follows him on foot
// and in a car.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class AICharacterControl;

class NearObjectController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> areaCenterPoint;  // this object's transform when unset
  float radius = 30.f;
  // What the last scan found. Weak references: a person who dies between
  // scans drops out instead of dangling.
  std::vector<engine::Ref<engine::Collider>> objects;
  std::vector<engine::Ref<AICharacterControl>> nearObjects;
  // Game time a scan last saw an alarm up (the police dispatch reads it:
  // the scan may lower an alarm in the very frame it was raised).
  float alarmSeenAt = -1e9f;

  // The watchers switched on now (the police dispatch reads their alarms
  // every frame without searching the scene).
  static const std::vector<NearObjectController*>& Active() { return active_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  engine::Routine FindNearestObject();
  void IsFire();
  void PoliceManFire();
  // One pass of the scan (what the routine does every 0.2 s).
  void Scan();

 private:
  void ReactAll();
  static inline std::vector<NearObjectController*> active_;
};
