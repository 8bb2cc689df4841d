#include "content/prefabs/PoolSwimStart.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/player/SwimmingController.h"

namespace content {

void PoolSwimStart::OnTriggerEnter(engine::Collider& other) {
  // Only the volume the swimming listens on counts: the hero's capsule and
  // fists enter too, a step earlier or later, and must not start a swim
  // the volume's exit would not end.
  if (auto* swimming = other.object().GetComponent<SwimmingController>(); swimming && !swimming->swimming())
    swimming->SwimngOnVehicle();
}

void AttachWaterBehaviour(engine::SceneObject& volume) {
  if (volume.CompareTag("pool") && !volume.GetComponent<PoolSwimStart>())
    volume.AddComponent<PoolSwimStart>();
}

}  // namespace content
