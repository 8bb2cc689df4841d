#pragma once
// Deep water's part in swimming: when the hero's trigger volume (the one his
// SwimmingController listens on) enters a "pool" volume, he starts to swim.
// Leaving the pool ends the swim on the hero's side. Shallow "water" needs
// nothing on the volume: the hero's feet read its tag.
#include "engine/core/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace content {

class PoolSwimStart : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Gives a city water volume ("water" or "pool" trigger) its behaviour.
void AttachWaterBehaviour(engine::SceneObject& volume);

}  // namespace content
