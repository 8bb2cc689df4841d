#pragma once
// A zone that wakes static police officers: when the hero walks in, or
// drives in, every officer of its list starts pursuing him.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class AICharacterControl;

class EnemyActivater : public engine::Component {
 public:
  std::vector<engine::Ref<AICharacterControl>> nearObjController;

  void OnTriggerEnter(engine::Collider& other) override;
};
