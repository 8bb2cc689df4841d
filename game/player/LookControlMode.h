#pragma once
// Seam: where the hero's look input finds the current input scheme. The
// scheme lives on the vehicle kit's control manager; until that manager is
// in the tree the scene (or the integrator) points `source` at it. With no
// source the scheme is keyboard and mouse.
#include <functional>

#include "kits/vehicles/ControlMode.h"

struct LookControlMode {
  static inline std::function<kits::ControlMode()> source;
  static kits::ControlMode Current() { return source ? source() : kits::ControlMode::simple; }
};
