#pragma once
// The real hero (content's recipe) on flat ground with a main camera that
// looks along camYaw, the scheme and the shared state as a test wants them.
#include <string>
#include <vector>

#include "content/prefabs/Hero.h"
#include "content/scenes/ScenePieces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/player/ControlScheme.h"
#include "game/player/FightController.h"
#include "game/player/ThirdPersonUserControl.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/weapons/WeaponController.h"
#include "kits/weapons/WeaponLauncher.h"
#include "tests/support/SceneFixture.h"

namespace hero_test {

class HeroFixture : public testing_support::SceneFixture {
 protected:
  void TearDown() override {
    kits::ControlManager::startMode = kits::ControlMode::simple;
    SceneFixture::TearDown();
  }

  // Owned guns go into the profile before the hero wakes.
  void Build(std::vector<int> ownedGuns = {0}, float camYaw = 0.f) {
    Data::Instance.SetPurchaseGunsList(ownedGuns);
    LoadScene([&](engine::Scene& s) {
      content::Ground(s, engine::vec2(200, 200), engine::vec4(0.4f, 0.6f, 0.4f, 1), nullptr);
      auto& cam = s.CreateObject("Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<engine::render::Camera>();
      cam.transform().SetPosition(engine::vec3(0, 3, -6));
      cam.transform().SetEulerAngles(engine::vec3(10, camYaw, 0));
      hero = &content::BuildHero(s, content::HeroLook{});
    });
    Step(2);
  }

  engine::Animator& animator() const { return *hero->GetComponent<engine::Animator>(); }
  ThirdPersonUserControl& control() const { return *hero->GetComponent<ThirdPersonUserControl>(); }
  FightController& fight() const { return *hero->GetComponent<FightController>(); }
  kits::ThirdPersonCharacter& motor() const { return *hero->GetComponent<kits::ThirdPersonCharacter>(); }
  kits::WeaponController& weapons() const { return *hero->GetComponent<kits::WeaponController>(); }
  int ShotsFired() const {
    int n = 0;
    for (auto& l : weapons().launchers) n += l->shotsFired();
    return n;
  }
  // The gun models showing in the hero's hand.
  std::vector<int> VisibleGuns() const {
    std::vector<int> out;
    const auto& guns = control().GunsObjects;
    for (size_t i = 0; i < guns.size(); ++i)
      if (guns[i]->activeSelf()) out.push_back(int(i));
    return out;
  }

  engine::SceneObject* hero = nullptr;
};

}  // namespace hero_test
