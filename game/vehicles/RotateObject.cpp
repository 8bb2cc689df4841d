/*
 * Yaws by frame time: speed 5 over 0.02 s turns 0.1 degrees.
 */
#include "game/vehicles/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateObject::Update() {
  transform().Rotate(engine::vec3(0.f, float(speed) * engine::Time::deltaTime(), 0.f), engine::Space::Self);
}
