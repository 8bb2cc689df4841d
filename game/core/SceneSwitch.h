#pragma once
// The splash's timer: after `time` seconds it opens build position 1 (the
// intro).
#include <cstdint>

#include "engine/core/Component.h"

class SceneSwitch : public engine::Component {
 public:
  int32_t time = 0;  // seconds

  void Start() override;
  void Switch();
};
