#pragma once
// The input side of a gun: whoever drives the character (the game's player
// control from the keys or touch buttons, or an AI) writes fireHeld and
// switchInput each frame; the handle turns them into shots and switches on
// its weapon controller.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits {

class WeaponController;

// Seconds fire must be held before a burst's first shot (outside the
// shooting mode).
inline constexpr float kFirstShotDelay = 0.8f;

class GunHandle : public engine::Component {
 public:
  engine::Ref<WeaponController> controller;  // this object's when unset
  // A level: true in every frame fire is held.
  bool fireHeld = false;
  // A request: switches once and is cleared; set it in every frame the
  // switch key is held to switch in every frame.
  bool switchInput = false;

  void Update() override;
};

}  // namespace kits
