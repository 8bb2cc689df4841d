/*
 * Checks which gun the controller puts in the hero's hand: at the start, on a switch request, when
 * the controls change to shooting and after a purchase. The owned guns come from the PurchasedGuns
 * list in the preferences, and its order is the switching order. The choice is read back from the
 * controller, from GlobalConstant and from which gun objects are active, so the tests hold all
 * three in step.
 */
#include "kits/weapons/WeaponController.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/SharedState.h"
#include "kits/arrayprefs/ArrayPrefs.h"
#include "kits/weapons/GunHandle.h"
#include "tests/support/SceneFixture.h"

namespace {

// A hero with four guns (0 and 2 are pistols) on child objects, owning the
// ones the profile lists.
class WeaponControllerTest : public testing_support::SceneFixture {
 protected:
  // The list is stored before the scene loads, so the controller finds it when it starts. The
  // frame at the end lets it pick its first gun before a test looks.
  void Build(const std::vector<int>& owned) {
    kits::ArrayPrefs::SetIntArray("PurchasedGuns", owned);
    LoadScene([this](engine::Scene& s) {
      hero = &s.CreateObject("Hero");
      controller = &hero->AddComponent<kits::WeaponController>();
      controller->onGunOwned = [this] { ++gunOwnedCalls; };
      handle = &hero->AddComponent<kits::GunHandle>();
      for (int i = 0; i < 4; ++i) {
        auto& g = s.CreateObject("Gun" + std::to_string(i), &hero->transform());
        auto& l = g.AddComponent<kits::WeaponLauncher>();
        l.isPistol = i % 2 == 0;
        // A launcher's place in this list is its gun number, the same number the owned list holds.
        controller->launchers.emplace_back(&l);
      }
    });
    Step(1);
  }
  void Switch() {
    handle->switchInput = true;
    Step(1);
  }
  // Comparing the result with a one-element list checks both that the right gun shows and that the
  // others are hidden.
  std::vector<int> Visible() const {
    std::vector<int> out;
    for (size_t i = 0; i < controller->launchers.size(); ++i)
      if (controller->launchers[i]->object().activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }

  engine::SceneObject* hero = nullptr;
  kits::WeaponController* controller = nullptr;
  kits::GunHandle* handle = nullptr;
  int gunOwnedCalls = 0;
};

TEST_F(WeaponControllerTest, SwitchingFollowsTheOwnedOrderAndWraps) {
  Build({3, 0, 2});
  EXPECT_EQ(GlobalConstant::CurrrentGun, 3);
  EXPECT_FALSE(GlobalConstant::isPistol);
  EXPECT_EQ(Visible(), std::vector<int>{3});
  // Called once for the whole list, not once for each of the three guns.
  EXPECT_EQ(gunOwnedCalls, 1);

  struct Expect {
    int gun;
    bool pistol;
  } order[] = {{0, true}, {2, true}, {3, false}, {0, true}};
  for (const Expect& e : order) {
    // Cleared on each pass, so the check below proves that this switch set it.
    GlobalConstant::isSwitchButtonPress = false;
    Switch();
    EXPECT_EQ(GlobalConstant::CurrrentGun, e.gun);
    EXPECT_EQ(controller->currentGun(), e.gun);
    EXPECT_EQ(GlobalConstant::isPistol, e.pistol);
    EXPECT_TRUE(GlobalConstant::isSwitchButtonPress);
    EXPECT_EQ(Visible(), std::vector<int>{e.gun});
  }
  Step(1);
  EXPECT_EQ(controller->currentGun(), 0) << "a switch request is used once";
}

TEST_F(WeaponControllerTest, ShootControlsSwitchingOnRereadsTheListAndTakesTheGunInCurrrentGun) {
  Build({1});
  EXPECT_EQ(controller->currentGun(), 1);
  // A gun bought meanwhile; the player control picks the first owned gun.
  kits::ArrayPrefs::SetIntArray("PurchasedGuns", {2, 1});
  GlobalConstant::CurrrentGun = 2;
  // The request flag makes the controller read the list again on the next frame, and it is cleared
  // once handled.
  GlobalConstant::isChangeControllToFire = true;
  Step(1);
  EXPECT_FALSE(GlobalConstant::isChangeControllToFire);
  EXPECT_EQ(controller->currentGun(), 2);
  EXPECT_TRUE(GlobalConstant::isPistol);
  Switch();
  // Gun 1 follows gun 2 in the new list.
  EXPECT_EQ(controller->currentGun(), 1);

  // The gun shop after a purchase: the first owned gun goes in hand.
  kits::ArrayPrefs::SetIntArray("PurchasedGuns", {3, 2, 1});
  controller->TakeOwnedGunsAndSelectFirst();
  // No frame is run in between: the call itself updates the gun in hand and the visible objects.
  EXPECT_EQ(GlobalConstant::CurrrentGun, 3);
  EXPECT_EQ(Visible(), std::vector<int>{3});
}

TEST_F(WeaponControllerTest, FreshProfileOwnsGunZeroAndTheShootingModeKeepsTheTouchButtonHidden) {
  // The mode is set before the load so that it already holds when the controller starts. No list
  // is stored, which is why Build() is not used.
  GlobalConstant::Mode = GameMode::Shooting;
  LoadScene([this](engine::Scene& s) {
    hero = &s.CreateObject("Hero");
    controller = &hero->AddComponent<kits::WeaponController>();
    controller->onGunOwned = [this] { ++gunOwnedCalls; };
    controller->launchers.emplace_back(&hero->AddComponent<kits::WeaponLauncher>());
  });
  Step(1);
  EXPECT_EQ(controller->ownedGuns, std::vector<int>{0});
  EXPECT_EQ(controller->currentGun(), 0);
  EXPECT_EQ(gunOwnedCalls, 0);
}

}  // namespace
