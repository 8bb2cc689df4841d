#pragma once
// Feeds the hero's gun handle from the input scheme: fire is V held with the
// keyboard (whether or not the shoot controls are on) or "Fire1" held with
// touch while they are on; the gun switch is Q held (so every frame it is
// held switches once) or the "switchGun" button's press while they are on.
// It must run before the gun handle in a frame: the hero recipe adds it first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits {
class GunHandle;
}

class PlayerGunInput : public engine::Component {
 public:
  engine::Ref<kits::GunHandle> handle;  // this object's when unset

  void Update() override;
};
