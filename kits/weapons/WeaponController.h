#pragma once
// The guns a character carries: launchers by gun index, the owned-gun list
// in the order gained, and the one in hand. The hero's controller (isPlayer)
// reads the owned list from the profile's "PurchasedGuns" and reports the
// gun in hand through CurrrentGun and isPistol; a non-player character's
// controller just holds its launchers and fires them by index.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/weapons/WeaponLauncher.h"

namespace kits {

inline constexpr const char* kOwnedGunsKey = "PurchasedGuns";

class WeaponController : public engine::Component {
 public:
  // Launchers by gun index; an index may be left null.
  std::vector<engine::Ref<WeaponLauncher>> launchers;
  bool isPlayer = true;
  // The owned-gun list comes from the profile unless this is cleared, in
  // which case ownedGuns is used exactly as the game filled it.
  bool ownedGunsFromProfile = true;
  std::vector<int> ownedGuns;
  // Called on waking outside the shooting mode when a gun is owned: the
  // game shows the touch button that leads into the shoot controls.
  std::function<void()> onGunOwned;

  void Awake() override;
  // Takes up isChangeControllToFire (set when the shoot controls go on).
  void Update() override;

  // Re-reads the owned-gun list (the profile, when so configured).
  void TakeOwnedGuns();
  // Re-reads the owned list and puts its first gun in hand (after a
  // purchase).
  void TakeOwnedGunsAndSelectFirst();
  // The entry after the current one in the owned list, wrapping.
  void SwitchToNext();
  // Puts gun index in hand when it is owned; returns whether it did.
  bool Select(int gunIndex);

  // Fires the gun in hand (the gun handle, every frame fire is held).
  bool FireCurrent();
  // Fires gun index whatever is in hand (non-player characters).
  bool FireGun(int gunIndex);

  int currentGun() const { return currentGun_; }
  WeaponLauncher* current() const;
  WeaponLauncher* launcher(int gunIndex) const;

 private:
  void SelectSlot(size_t slot);

  size_t slot_ = 0;
  int currentGun_ = -1;
};

}  // namespace kits
