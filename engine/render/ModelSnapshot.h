#pragma once
// A picture of a model for the interface (store icons): every mesh
// renderer under an object, drawn on the CPU into a texture from a
// three-quarter view, lit by a fixed light, on a clear background. Made
// once when a scene is built, the same headless and in a window, with no
// GL context needed. Pixel row 0 is the top of the picture, as the
// interface's images show a texture.
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace engine {
class SceneObject;
}

namespace engine::render {

struct SnapshotView {
  int size = 128;               // square texture, pixels
  float yaw = 35, pitch = 20;   // degrees the model is seen from
  float margin = 0.1f;          // fraction of the picture left round the model
  vec4 background{0, 0, 0, 0};  // transparent
};

// The root is drawn even when inactive (a preview may be hidden while its
// icon is made), and disabled renderers too; children switched off (a muzzle
// flash) are left out. An object with no meshes gives a clear picture.
std::shared_ptr<Texture> SnapshotModel(const SceneObject& root, const SnapshotView& view = {});

}  // namespace engine::render
