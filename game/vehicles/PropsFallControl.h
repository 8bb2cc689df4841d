#pragma once
// On a car, with a trigger around its body: a street prop tagged PorpsTag
// that the car runs into gets a rigid body, falls over under physics and is
// cleared away five seconds later.
#include <string>

#include "engine/core/Component.h"

class PropsFallControl : public engine::Component {
 public:
  std::string PorpsTag = "Props";
  void OnTriggerEnter(engine::Collider& other) override;
};
