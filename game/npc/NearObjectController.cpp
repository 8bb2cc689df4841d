/*
 * Runs a repeating scan that rebuilds the list of people around the centre and passes raised
 * alarms on to them. The alarms are flags in GlobalConstant, lowered here once handled.
 */
#include "game/npc/NearObjectController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/AICharacterControl.h"

void NearObjectController::OnEnable() { active_.push_back(this); }

// The list holds raw pointers, so a watcher must leave it when switched off.
void NearObjectController::OnDisable() {
  active_.erase(std::remove(active_.begin(), active_.end(), this), active_.end());
}

void NearObjectController::Start() {
  GlobalConstant::runOnFire = false;
  StartCoroutine(FindNearestObject());
}

engine::Routine NearObjectController::FindNearestObject() {
  for (;;) {
    Scan();
    co_await engine::WaitSeconds{0.2f};
  }
}

void NearObjectController::Scan() {
  const engine::Transform& centre = areaCenterPoint ? areaCenterPoint->transform() : transform();
  objects.clear();
  nearObjects.clear();
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre.position(), radius)) {
    objects.emplace_back(c);
    if (auto* person = c->object().GetComponent<AICharacterControl>()) nearObjects.emplace_back(person);
  }
  // Stamped before the empty check, so an alarm is recorded even with nobody in range.
  if (GlobalConstant::runOnFire || GlobalConstant::policeManActive) alarmSeenAt = engine::Time::time();
  if (nearObjects.empty()) return;
  // With both alarms up, this call removes everyone who reacts from nearObjects, so PoliceManFire
  // does not make them react twice.
  if (GlobalConstant::runOnFire) IsFire();
  if (GlobalConstant::policeManActive) PoliceManFire();
}

void NearObjectController::ReactAll() {
  // Those who react leave the list; a disabled brain stays and hears nothing.
  std::vector<engine::Ref<AICharacterControl>> kept;
  for (engine::Ref<AICharacterControl>& person : nearObjects) {
    if (!person) continue;
    if (person->enabled()) {
      person->RunOnFire();
      continue;
    }
    kept.push_back(person);
  }
  nearObjects = std::move(kept);
}

// The alarm is lowered even if the list held only disabled brains and nobody reacted.
void NearObjectController::IsFire() {
  ReactAll();
  GlobalConstant::runOnFire = false;
}

void NearObjectController::PoliceManFire() {
  ReactAll();
  GlobalConstant::policeManActive = false;
}
