#pragma once
// A flat ground and helpers to drop vehicles on it and read their heading.
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"
#include "kits/vehicles/VehicleRecipe.h"
#include "kits/vehicles/WheelCollider.h"
#include "tests/support/SceneFixture.h"

namespace vehicles_test {

class VehicleFixture : public testing_support::SceneFixture {
 protected:
  // The ground's top is at y = 0.
  // 800 m square in 100 m tiles: ray casts against one huge box lose
  // precision (the wheels would read a bumpy road).
  static void Ground(engine::Scene& s) {
    for (int x = -4; x < 4; ++x)
      for (int z = -4; z < 4; ++z)
        Box(s, "ground", {x * 100.f + 50.f, -0.5f, z * 100.f + 50.f}, {100, 1, 100}).object().SetTag("ground");
  }
  // A vehicle whose drive the test pedals itself: the AI is switched off.
  static kits::VehicleParts Manual(engine::Scene& s, kits::VehicleShape shape, engine::vec3 pos = {0, 0, 0},
                                   float heading = 0.f) {
    kits::VehicleRecipe r;
    r.shape = shape;
    r.position = pos;
    r.heading = heading;
    r.status = kits::VehicleStatus::EmptyOn;
    kits::VehicleParts p = kits::BuildVehicle(s, r);
    p.ai->SetEnabled(false);
    return p;
  }
  static float Yaw(const engine::SceneObject& o) {
    const engine::vec3 f = o.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
};

}  // namespace vehicles_test
