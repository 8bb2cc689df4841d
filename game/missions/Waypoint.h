#pragma once
// A marker that is seen while a track is laid out and hidden in play.
#include "engine/core/Component.h"

class Waypoint : public engine::Component {
 public:
  void Start() override;
};
