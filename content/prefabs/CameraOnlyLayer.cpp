/*
 * Switches off collisions between kCameraOnlyLayer and all 32 layers, its own included.
 */
#include "content/prefabs/CameraOnlyLayer.h"

#include "engine/physics/Physics.h"

namespace content {

void KeepCameraOnlyLayerApart() {
  for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(kCameraOnlyLayer, layer);
}

}  // namespace content
