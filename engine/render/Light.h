#pragma once
// A directional light, the sun: it shines along its object's forward axis.
// Shadows come from the first light with shadows on, on quality medium and
// high.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine::render {

class Light : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowDistance = 60;  // metres around the main camera that get shadows
  float shadowStrength = 0.7f;
};

}  // namespace engine::render
