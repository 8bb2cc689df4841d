#pragma once
// A hero stand-in for the health and water tests: a capsule tagged "Player"
// on flat ground, with a body, an animator that knows "isDead" and
// "isSwimming", a head look, the character motor and a component in the
// place of the player control; a child trigger volume carrying
// HealthController and SwimmingController, and a feet trigger carrying
// FootStepController - the shape the hero's recipe gives him.
//
// Water, pools, bags and the rest are static trigger boxes placed apart
// along +x; the hero is moved into them by setting his position, which the
// physics takes as a teleport.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalConstant.h"
#include "game/player/FootStepController.h"
#include "game/player/HealthController.h"
#include "game/player/SwimmingController.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/headlook/HeadLook.h"
#include "kits/weapons/WeaponEffects.h"
#include "tests/support/SceneFixture.h"

namespace hero_test {

using engine::vec3;

// Whatever the player control is; health only switches it off.
struct PlayerControlStandIn : engine::Component {};

class HeroStandInFixture : public testing_support::SceneFixture {
 protected:
  // A static trigger box with its floor at y = 0.
  static engine::SceneObject& Volume(engine::Scene& s, const std::string& tag, vec3 centre,
                                     vec3 size = vec3(4, 2, 4)) {
    auto& o = s.CreateObject(tag + " volume");
    o.SetTag(tag);
    o.transform().SetPosition(centre + vec3(0, size.y * 0.5f, 0));
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.SetTrigger(true);
    return o;
  }

  static std::shared_ptr<engine::AnimatorController> HeroAnimator() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("isDead", engine::AnimatorParameterType::Bool);
    c->AddParameter("isSwimming", engine::AnimatorParameterType::Bool);
    c->AddState("Idle", 1.f, true);
    return c;
  }

  // Ground, the stand-in at the origin, and whatever extra places.
  void Build(const std::function<void(engine::Scene&)>& extra = {}) {
    LoadScene([&](engine::Scene& s) {
      auto& ground = s.CreateObject("ground");
      ground.transform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<engine::BoxCollider>().size = vec3(400, 1, 400);
      if (extra) extra(s);

      hero = &s.CreateObject("Hero");
      hero->SetTag("Player");
      hero->SetLayer(15);
      auto& capsule = hero->AddComponent<engine::CapsuleCollider>();
      capsule.radius = 0.3f;
      capsule.height = 1.8f;
      capsule.center = vec3(0, 0.9f, 0);
      body = &hero->AddComponent<engine::RigidBody>();
      body->mass = 70.f;
      animator = &hero->AddComponent<engine::Animator>();
      animator->controller = HeroAnimator();
      headLook = &hero->AddComponent<kits::HeadLook>();
      motor = &hero->AddComponent<kits::ThirdPersonCharacter>();
      control = &hero->AddComponent<PlayerControlStandIn>();

      auto& volume = s.CreateObject("Trigger Volume", &hero->transform());
      auto& trigger = volume.AddComponent<engine::CapsuleCollider>();
      trigger.SetTrigger(true);
      trigger.radius = 0.45f;
      trigger.height = 1.8f;
      trigger.center = vec3(0, 0.9f, 0);
      health = &volume.AddComponent<HealthController>();
      health->controler = *control;
      health->bloodparticle = kits::BloodPrefab();
      bloodPoint = &s.CreateObject("Blood Point", &hero->transform());
      bloodPoint->transform().SetLocalPosition(vec3(0, 1.3f, 0));
      health->particlePos = *bloodPoint;
      swimming = &volume.AddComponent<SwimmingController>();

      auto& feet = s.CreateObject("Feet", &hero->transform());
      auto& ball = feet.AddComponent<engine::SphereCollider>();
      ball.SetTrigger(true);
      ball.radius = 0.2f;
      ball.center = vec3(0, 0.2f, 0);
      footsteps = &feet.AddComponent<FootStepController>();
    });
    StepFixed(5);  // Start runs, the body settles on the ground
  }

  // Exactly one physics step per frame, so a count of frames is a count of
  // trigger stays.
  void StepFixed(int steps = 1) { Step(steps, engine::Physics::kFixedStep); }
  void StepFixedSeconds(float seconds) { StepFixed(int(seconds / engine::Physics::kFixedStep + 0.5f)); }

  void MoveHeroTo(vec3 p) { hero->transform().SetPosition(p); }
  // A new run for a table row: shared state and profile as at application start.
  static void Fresh() {
    GlobalConstant::Reset();
    engine::Prefs::UseMemory();
  }

  engine::SceneObject* hero = nullptr;
  engine::SceneObject* bloodPoint = nullptr;
  engine::RigidBody* body = nullptr;
  engine::Animator* animator = nullptr;
  kits::HeadLook* headLook = nullptr;
  kits::ThirdPersonCharacter* motor = nullptr;
  PlayerControlStandIn* control = nullptr;
  HealthController* health = nullptr;
  SwimmingController* swimming = nullptr;
  FootStepController* footsteps = nullptr;
};

}  // namespace hero_test
