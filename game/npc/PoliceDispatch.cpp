/*
 * Folds the shared alarm flags and the scene's watchers into one time stamp each frame, then turns
 * that into a chase-car quota for the traffic manager. Without a manager it builds the standing
 * cars itself through spawnCar. PoliceHunting uses none of that state; it counts officers by
 * scanning the scene.
 */
#include "game/npc/PoliceDispatch.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/AICharacterControl.h"
#include "game/npc/NearObjectController.h"
#include "game/npc/PoliceManHandlerInCar.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicles/VehicleAI.h"

// The far negative start of lastAlarm_ keeps this false until a first alarm. With 40 seconds, an
// alarm at 100 lasts through 140.
bool PoliceDispatch::wanted() const { return engine::Time::time() - lastAlarm_ <= wantedSeconds; }

void PoliceDispatch::Update() {
  if (GlobalConstant::runOnFire || GlobalConstant::policeManActive) lastAlarm_ = engine::Time::time();
  // The watcher may have lowered the alarm before this frame saw it.
  for (const NearObjectController* w : NearObjectController::Active())
    if (&w->scene() == &scene()) lastAlarm_ = std::max(lastAlarm_, w->alarmSeenAt);
  if (traffic) {
    // Rewritten every frame: one standing car and two alarm cars give 3 while wanted, then 1, and
    // 0 once the game is over.
    traffic->maxChaseVehicles = GlobalConstant::isGameOver ? 0 : standingCars + (wanted() ? alarmCars : 0);
    return;
  }
  // No traffic to spawn them: the standing cars are put behind the
  // player's car once.
  if (standingSpawned_ >= standingCars || !spawnCar || !GameController::Instance) return;
  engine::SceneObject* car = GameController::Instance->MainPlayer.get();
  // Returning before the counter moves means the next frame tries again.
  if (!car) return;
  const engine::Transform& t = car->transform();
  for (; standingSpawned_ < standingCars; ++standingSpawned_) {
    const float side = standingSpawned_ % 2 == 0 ? -2.5f : 2.5f;
    // With the defaults, car 0 stands 35 m back on the left, car 1 47 m back on the right.
    const engine::vec3 at =
        t.position() - t.forward() * (standingBehind + 12.f * float(standingSpawned_)) + t.right() * side;
    spawnCar(scene(), at, t.rotation());
  }
}

int PoliceHunting(const engine::Scene& scene) {
  int n = 0;
  for (AICharacterControl* p : scene.FindObjectsOfType<AICharacterControl>()) {
    const bool police = p->charaterAction == CharacterAction::PoliceMan ||
                        p->charaterAction == CharacterAction::PoliceManStatic;
    if (police && !p->isDead() && (p->isAttack || p->isPlayerInRange)) ++n;
  }
  for (PoliceManHandlerInCar* o : scene.FindObjectsOfType<PoliceManHandlerInCar>()) {
    auto* ai = o->object().GetComponentInParent<kits::VehicleAI>();
    if (o->isActiveAndEnabled() && ai && ai->vehicleStatus == kits::VehicleStatus::ChasePlayer) ++n;
  }
  return n;
}
