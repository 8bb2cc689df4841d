#pragma once
// TEMPORARY: keeps the gameplay camera behind the hero on foot until the
// player camera rig arrives; then this file and its one call site in the
// open-world scene go. It leaves the camera alone while the hero is on a
// vehicle, where the vehicle camera owns it.
#include "engine/core/Component.h"

namespace content {

class TemporaryHeroFollow : public engine::Component {
 public:
  float distance = 5.f, height = 2.6f;
  void LateUpdate() override;
};

}  // namespace content
