/*
 * Tracks which owned gun is in hand and passes fire requests to its launcher. Two kinds of index
 * meet here: a slot counts through ownedGuns, while a gun index looks up launchers. Waking,
 * switching and selecting all end in SelectSlot, which swaps the active launcher object and, for
 * the hero, publishes the choice in GlobalConstant.
 */
#include "kits/weapons/WeaponController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/SharedState.h"
#include "kits/arrayprefs/ArrayPrefs.h"

namespace kits {

void WeaponController::Awake() {
  TakeOwnedGuns();
  if (!ownedGuns.empty()) SelectSlot(0);
  if (isPlayer && GlobalConstant::Mode != GameMode::Shooting && !ownedGuns.empty() && onGunOwned) onGunOwned();
}

void WeaponController::Update() {
  if (!isPlayer || !GlobalConstant::isChangeControllToFire) return;
  GlobalConstant::isChangeControllToFire = false;
  TakeOwnedGuns();
  // The player control has just put the first owned gun in CurrrentGun.
  if (!Select(GlobalConstant::CurrrentGun) && !ownedGuns.empty()) SelectSlot(0);
}

void WeaponController::TakeOwnedGuns() {
  // A fresh profile owns gun 0, as the profile's own default says.
  if (isPlayer && ownedGunsFromProfile) ownedGuns = kits::ArrayPrefs::GetIntArray(kOwnedGunsKey, 0, 1);
  // A re-read list may be shorter than the old slot. The gun in hand stays as it was until
  // SelectSlot runs.
  if (slot_ >= ownedGuns.size()) slot_ = 0;
}

void WeaponController::TakeOwnedGunsAndSelectFirst() {
  TakeOwnedGuns();
  if (!ownedGuns.empty()) SelectSlot(0);
}

void WeaponController::SwitchToNext() {
  if (ownedGuns.empty()) return;
  if (isPlayer) GlobalConstant::isSwitchButtonPress = true;
  // Wraps by slot, not gun index: with guns 0, 3 and 5 owned, slot 2 gives (2 + 1) % 3 = 0, so gun
  // 0 follows gun 5.
  SelectSlot((slot_ + 1) % ownedGuns.size());
}

bool WeaponController::Select(int gunIndex) {
  auto it = std::find(ownedGuns.begin(), ownedGuns.end(), gunIndex);
  if (it == ownedGuns.end()) return false;
  SelectSlot(static_cast<size_t>(it - ownedGuns.begin()));
  return true;
}

void WeaponController::SelectSlot(size_t slot) {
  slot_ = slot;
  // The slot is not checked here, so callers must make sure the list is not empty and the slot
  // lies inside it.
  currentGun_ = ownedGuns[slot];
  WeaponLauncher* now = launcher(currentGun_);
  if (!now) engine::Log::Warning("weapons: no launcher for owned gun ", currentGun_);
  // Only the gun in hand is live: the others keep their magazines but
  // neither reload nor show.
  for (auto& l : launchers)
    if (l && l.get() != now && &l->object() != &object()) l->object().SetActive(false);
  // Comes after the loop because a launcher sharing this object may just have switched it off. The
  // controller's own object is left alone, or hiding a gun would stop the controller too.
  if (now && &now->object() != &object()) now->object().SetActive(true);
  if (isPlayer) {
    GlobalConstant::CurrrentGun = currentGun_;
    GlobalConstant::isPistol = now && now->isPistol;
  }
}

bool WeaponController::FireCurrent() {
  WeaponLauncher* l = current();
  return l && l->Fire();
}

bool WeaponController::FireGun(int gunIndex) {
  WeaponLauncher* l = launcher(gunIndex);
  return l && l->Fire();
}

WeaponLauncher* WeaponController::current() const { return currentGun_ < 0 ? nullptr : launcher(currentGun_); }

WeaponLauncher* WeaponController::launcher(int gunIndex) const {
  if (gunIndex < 0 || static_cast<size_t>(gunIndex) >= launchers.size()) return nullptr;
  return launchers[static_cast<size_t>(gunIndex)].get();
}

}  // namespace kits
