#pragma once
// Which input scheme the hero reads: the keyboard and the engine's axes
// (simple) or the on-screen touch controls (touch). The vehicle kit's
// control manager owns the scene setting; until it is in the tree the
// scheme is this one static value, read anew in every step so a change
// takes effect at once.
#include "kits/vehicles/ControlMode.h"



struct ControlScheme {
  // The scene setting as the control manager will hold it; simple, so a
  // desktop run plays with the keyboard.
  static inline kits::ControlMode mode = kits::ControlMode::simple;
  static kits::ControlMode Current() { return mode; }
  static bool IsSimple() { return Current() == kits::ControlMode::simple; }
  static bool IsTouch() { return Current() == kits::ControlMode::touch; }
};


