#include "game/vehicles/VehicleCameraRig.h"

#include <cmath>

#include "engine/core/Transform.h"

void VehicleCameraRig::LateUpdate() {
  if (!target) return;
  const engine::Transform& t = target->transform();
  engine::vec3 ahead = t.forward();
  ahead.y = 0;
  float len = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
  ahead = len > 1e-4f ? ahead / len : engine::vec3(0, 0, 1);
  // Level with the car's heading, pitched down by the angle: a roll or a
  // flip of the car must not spin the view.
  transform().SetPosition(t.position() - ahead * distance + engine::vec3(0, height, 0));
  float yaw = std::atan2(ahead.x, ahead.z) * 180.f / 3.14159265f;
  transform().SetEulerAngles(engine::vec3(angle, yaw, 0));
}
