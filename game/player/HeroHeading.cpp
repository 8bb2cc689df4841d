/*
 * Blends the hero's rotation toward a yaw-only target taken from the camera.
 */
#include "game/player/HeroHeading.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

void TurnTowardCameraHeading(engine::Transform& hero, const engine::Transform& camera, float stepSeconds) {
  const float yaw = camera.eulerAngles().y + 10.f;
  const engine::quat target = engine::Mathf::Euler(0.f, yaw, 0.f);
  // A 0.02 s step gives 2, clamped to 1; 0.005 s gives 0.5, half the way.
  const float t = engine::Mathf::Clamp01(100.f * stepSeconds);
  hero.SetRotation(glm::slerp(hero.rotation(), target, t));
}
