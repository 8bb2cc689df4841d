/*
 * Copies the player's fire and gun-switch input into a GunHandle every frame, from touch or from
 * keyboard. Here fireHeld follows the button both ways, while switchInput is only ever raised.
 */
#include "game/player/PlayerGunInput.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/Store.h"
#include "game/player/ControlScheme.h"
#include "kits/touch/TouchInput.h"
#include "kits/weapons/GunHandle.h"

void PlayerGunInput::Update() {
  if (!handle) handle = GetComponent<kits::GunHandle>();
  if (!handle) return;
  if (Store::HeroInside()) {
    // Clearing the flag matters: a button held while entering would otherwise leave fireHeld true.
    handle->fireHeld = false;  // no shot fired across the counter
    return;
  }
  if (ControlScheme::IsTouch()) {
    const bool on = GlobalConstant::isShootControlOn;
    handle->fireHeld = on && kits::TouchInput::GetButton("Fire1");
    if (on && kits::TouchInput::GetButtonDown("switchGun")) handle->switchInput = true;
  } else {
    handle->fireHeld = engine::Input::GetButton("Fire");
    if (engine::Input::GetButton("NextGun")) handle->switchInput = true;
  }
}
