/*
 * Each frame's step is applied before the x tests, so they judge the moved position.
 */
#include "game/vehicles/MoveBetweenPoints.h"

#include "engine/core/Transform.h"

void MoveBetweenPoints::Update() {
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.right() * 0.1f);
  if (t.position().x <= 4.f) t.SetPosition(t.position() - t.right() * 0.1f);
  if (t.position().x == -4.f) t.SetPosition(t.position() + t.right() * 0.1f);
}
