#pragma once
// Draws a mesh with a material at its object's transform. Disabling the
// component (the proximity culling does) takes it out of the draw at once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::render {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Mesh> mesh;
  Material material;
  bool castShadows = true;
};

}  // namespace engine::render
