#pragma once
// Where the hero's look input finds the current input scheme: the vehicle
// kit's control manager of the scene, read anew each time, or the scheme
// scenes start in when the scene has none.
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/ControlMode.h"

struct LookControlMode {
  static kits::ControlMode Current() {
    if (kits::ControlManager* cm = kits::ControlManager::Instance()) return cm->controlMode;
    return kits::ControlManager::startMode;
  }
};
