#pragma once
// The city round the shooting range: a small district of the generated
// city whose middle block is cleared for the walled yard, so its towers
// stand over the walls whichever way a level faces.
#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

// Builds the district under parent (the range's environment) and returns
// the middle of the cleared block, where the yard goes; yardSize is the
// yard's width.
engine::vec3 BuildShootingBackdrop(engine::Scene& s, engine::Transform& parent, float yardSize);

}  // namespace content
