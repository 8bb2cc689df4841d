/*
 * On a "TestShot" press, spawns the bullet template at the camera object found in Start and
 * schedules its removal.
 */
#include "game/player/ShootingController.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

void ShootingController::Start() {
  if (auto* cam = engine::render::Camera::main()) bulletSpawn = cam->object();
}

void ShootingController::Update() {
  if (!engine::Input::GetButtonDown("TestShot") || !bulletSpawn) return;
  const engine::Transform& at = bulletSpawn->transform();
  engine::SceneObject* b = bullet.Instantiate(scene(), at.position(), at.rotation());
  if (!b) return;
  // At the default speed of 10, an unhindered bullet covers about 20 units in its lifetime.
  if (auto* body = b->GetComponent<engine::RigidBody>()) body->SetVelocity(b->transform().forward() * speed);
  scene().Destroy(*b, kBulletLife);
}
