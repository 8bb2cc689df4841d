/*
 * Eases its object toward a point behind and above the hero each frame, then turns it to face him.
 */
#include "content/prefabs/TemporaryHeroFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"

namespace content {

void TemporaryHeroFollow::LateUpdate() {
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer || GlobalConstant::isOnVehicle) return;
  const engine::Transform& hero = gc->MainPlayer->transform();
  engine::vec3 back = hero.forward();
  back.y = 0;
  // A hero facing straight up or down leaves nothing to normalise, so world +z stands in.
  back = glm::length(back) > 1e-4f ? glm::normalize(back) : engine::vec3(0, 0, 1);
  const engine::vec3 want = hero.position() - back * distance + engine::vec3(0, height, 0);
  // At 60 frames a second k is 0.1; past a sixth of a second it stops at 1.
  const float k = engine::Mathf::Clamp01(6.f * engine::Time::deltaTime());
  transform().SetPosition(glm::mix(transform().position(), want, k));
  transform().LookAt(hero.position() + engine::vec3(0, 1.4f, 0));
}

}  // namespace content
