#pragma once
// A straight textured strip between two world points that always faces the
// camera: the hero's rope. The texture repeats textureScale times per metre
// along the line, so a longer rope shows more weave instead of stretching.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace engine::render {

class LineRenderer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  vec3 start{0}, end{0, 1, 0};  // world space
  float width = 0.05f;
  vec4 color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;
  float textureScale = 1;
};

}  // namespace engine::render
