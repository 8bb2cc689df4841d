#pragma once
// A police officer riding in a car: whenever the hero comes within
// attackDistance he fires at him and turns to face him, alarm or not. He
// acts only every `interval`-th frame, so a car's gun does not empty itself
// in a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace kits {
class WeaponLauncher;
}

class PoliceManHandlerInCar : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // the hero's root, taken on start
  engine::Ref<kits::WeaponLauncher> weaponController;
  float attackDistance = 10.f;
  float interval = 3.f;
  float dist = 0.f;
  // Whether the last acting frame asked the gun to fire (for tests and the
  // benchmark; the gun itself decides whether a shot leaves).
  int fireRequests = 0;

  void Start() override;
  void Update() override;
};
