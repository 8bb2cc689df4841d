#pragma once
// Which input scheme the hero reads: the keyboard and the engine's axes
// (simple) or the on-screen touch controls (touch). The vehicle kit's
// control manager holds it as a scene setting; it is read anew every time,
// so a change takes effect at once. A scene without a manager plays in the
// scheme scenes start in (`--touch`).
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/ControlMode.h"

struct ControlScheme {
  static kits::ControlMode Current() {
    if (kits::ControlManager* cm = kits::ControlManager::Instance()) return cm->controlMode;
    return kits::ControlManager::startMode;
  }
  static bool IsSimple() { return Current() == kits::ControlMode::simple; }
  static bool IsTouch() { return Current() == kits::ControlMode::touch; }
};
