#pragma once
// A gun at the origin aiming along +z, an effect pool, and boxes to shoot.
// Frames are 1/64 s so that shot intervals land on exact frames.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/SharedState.h"
#include "kits/weapons/EffectPool.h"
#include "kits/weapons/GunHandle.h"
#include "kits/weapons/WeaponController.h"
#include "kits/weapons/WeaponLauncher.h"
#include "tests/support/SceneFixture.h"

namespace weapons_test {

inline constexpr float kDt = 1.0f / 64.0f;

class WeaponFixture : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([this](engine::Scene& s) {
      pool = &s.CreateObject("Pool").AddComponent<kits::EffectPool>();
      gunObject = &s.CreateObject("Gun");
      gun = &gunObject->AddComponent<kits::WeaponLauncher>();
      gun->UseStockEffects();
      gun->spreadDegrees = 0.f;
      gun->timeBetweenShots = 0.f;
      handle = &gunObject->AddComponent<kits::GunHandle>();
      handle->controller = &gunObject->AddComponent<kits::WeaponController>();
      handle->controller->ownedGunsFromProfile = false;
      handle->controller->ownedGuns = {0};
      handle->controller->launchers = {gun};
    });
    // Most cases want no first-shot delay; the delay has its own test.
    GlobalConstant::Mode = GameMode::Shooting;
    Frames(1);
  }

  void Frames(int n) { Step(n, kDt); }
  void Hold(int n) {
    handle->fireHeld = true;
    Frames(n);
  }
  void Release(int n = 1) {
    handle->fireHeld = false;
    Frames(n);
  }

  // A 2 m box 10 m in front of the gun.
  engine::SceneObject& Target(const std::string& name, const std::string& tag) {
    auto& o = scene().CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition({0, 0, 10});
    o.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
    return o;
  }

  kits::EffectPool* pool = nullptr;
  engine::SceneObject* gunObject = nullptr;
  kits::WeaponLauncher* gun = nullptr;
  kits::GunHandle* handle = nullptr;
};

}  // namespace weapons_test
