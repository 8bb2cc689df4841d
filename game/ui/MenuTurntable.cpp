/*
 * Left-multiplies a small yaw each frame, so a tilted model turns about its parent's vertical
 * axis.
 */
#include "game/ui/MenuTurntable.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MenuTurntable::Update() {
  engine::Transform& t = transform();
  t.SetLocalRotation(
      engine::Mathf::Euler(engine::vec3(0, degreesPerSecond * engine::Time::unscaledDeltaTime(), 0)) *
      t.localRotation());
}
