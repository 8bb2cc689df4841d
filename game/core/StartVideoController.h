#pragma once
// Lifts its object to the top of the hierarchy whenever it is enabled, so a
// video built under a menu panel keeps playing when that panel goes away.
#include "engine/core/Component.h"

class StartVideoController : public engine::Component {
 public:
  void OnEnable() override;
};
