#include "kits/weapons/GunHandle.h"

#include "engine/core/SceneObject.h"
#include "game/core/SharedState.h"
#include "kits/weapons/WeaponController.h"

namespace kits {

void GunHandle::Update() {
  WeaponController* c = controller ? controller.get() : object().GetComponent<WeaponController>();
  if (!c) return;
  if (fireHeld) {
    c->FireCurrent();
  } else if (c->isPlayer) {
    // Letting go restarts the wait before the first shot of the next burst.
    GlobalConstant::firtFireTime = kFirstShotDelay;
  }
  if (switchInput) {
    switchInput = false;
    c->SwitchToNext();
  }
}

}  // namespace kits
