#pragma once
// A flat ground, one walker built by the character recipe, and a driver that
// hands it a camera-relative push every physics step the way the player
// control does.
#include <cmath>
#include <functional>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "tests/support/SceneFixture.h"

namespace character_test {

// Pushes the motor each step: (h, v) on a camera's heading, crouch held,
// and a jump request that is spent by the call that carries it.
struct Driver : engine::Component {
  kits::ThirdPersonCharacter* motor = nullptr;
  float cameraYaw = 0.f;  // degrees; the camera looks along +z at 0
  float h = 0.f, v = 0.f;
  bool crouch = false;
  bool jump = false;
  bool driving = true;
  void FixedUpdate() override {
    if (!driving) return;
    const engine::quat cam = engine::Mathf::Euler(0.f, cameraYaw, 0.f);
    engine::vec3 forward = cam * engine::vec3(0, 0, 1);
    forward.y = 0;
    const engine::vec3 move = v * glm::normalize(forward) + h * (cam * engine::vec3(1, 0, 0));
    motor->Move(move, crouch, jump);
    jump = false;
  }
};

class CharacterFixture : public testing_support::SceneFixture {
 protected:
  // Ground with its top at y = 0, and the walker standing on it at the
  // origin facing +z. extra builds more of the scene.
  void Build(kits::CharacterRecipe recipe = {}, const std::function<void(engine::Scene&)>& extra = {}) {
    LoadScene([&](engine::Scene& s) {
      Box(s, "ground", {0, -0.5f, 0}, {200, 1, 200});
      if (extra) extra(s);
      motor = &kits::BuildCharacter(s, recipe);
      auto& d = s.CreateObject("driver").AddComponent<Driver>();
      d.motor = motor;
      driver = &d;
    });
    // Let the body settle onto the ground before anything is asked of it.
    StepFixed(10);
  }

  // Exactly one physics step per frame.
  void StepFixed(int steps = 1) { Step(steps, engine::Physics::kFixedStep); }

  engine::vec3 position() const { return motor->transform().position(); }
  engine::vec3 facing() const { return motor->transform().forward(); }
  float yaw() const {
    const engine::vec3 f = facing();
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  }
  engine::RigidBody& body() const { return *motor->GetComponent<engine::RigidBody>(); }

  kits::ThirdPersonCharacter* motor = nullptr;
  Driver* driver = nullptr;
};

}  // namespace character_test
