#include "game/player/MainMenuCamera.h"

#include "engine/core/Time.h"

void MainMenuCamera::Update() {
  if (!target) return;
  // A fixed fraction of the remaining way each frame: fast at first, then
  // settling, which is the glide the menu wants.
  const float t = engine::Time::deltaTime() * speed;
  const engine::Transform& goal = target->transform();
  transform().SetPosition(engine::Mathf::Lerp(transform().position(), goal.position(), t));
  transform().SetRotation(engine::Mathf::Slerp(transform().rotation(), goal.rotation(), t));
}
