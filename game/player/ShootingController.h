#pragma once
// A test gun for trying out bullets: F fires the bullet template from the
// main camera along its view; each bullet lives 2 seconds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Prefab.h"

class ShootingController : public engine::Component {
 public:
  Prefab bullet;  // needs a RigidBody to fly
  engine::Ref<engine::SceneObject> bulletSpawn;  // the main camera's object at start
  float speed = 10.f;
  static constexpr float kBulletLife = 2.f;

  void Start() override;
  void Update() override;
};
