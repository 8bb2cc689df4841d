/*
 * Schedules one delayed call that activates Obj, if it is set.
 */
#include "game/vehicles/ActiveOtherParticle.h"

void ActiveOtherParticle::Start() { Invoke<&ActiveOtherParticle::ActiveOther>(0.3f); }

void ActiveOtherParticle::ActiveOther() {
  if (Obj) Obj->SetActive(true);
}
