#pragma once
// A blast's push: on start, every loose rigid body with a collider inside
// radius is thrown away from this object, a little upwards, by one impulse
// of power (newton-seconds at the centre, falling off to nothing at radius).
#include "engine/core/Component.h"

class ExplosionForce : public engine::Component {
 public:
  float radius = 5.f;
  float power = 10.f;
  void Start() override;
};
