#pragma once
// Keeps an interface element over a point of the world as the main camera
// sees it: a label above a car, a marker over a door. The element's
// anchors are set to the canvas's lower-left corner and its position is
// rewritten after every frame update; while the point is behind the camera
// the element is moved off the screen rather than mirrored in front.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class WorldAnchor : public Component {
 public:
  Ref<SceneObject> target;
  vec3 offset{0, 2.5f, 0};  // from the target's origin, in world units

  void LateUpdate() override;
};

}  // namespace engine::ui
