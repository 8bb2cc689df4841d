#pragma once
// Triangle meshes built in code: the game has no model files, so every shape
// is a low-poly procedural builder. Vertices carry a colour so a composite
// prop (a car with dark wheels) is one merged mesh and one draw.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine::render {

struct Vertex {
  vec3 position;
  vec3 normal;
  vec2 uv;
  vec4 color{1, 1, 1, 1};  // multiplied by the material colour
};

class Mesh {
 public:
  Mesh();
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  uint64_t id() const { return id_; }
  // Bump after editing vertices or indices so the GPU copy is refreshed.
  void MarkChanged() { ++version_; }
  uint32_t version() const { return version_; }
  // Appends another mesh moved by `m` and tinted by `tint`.
  void Append(const Mesh& other, const glm::mat4& m = glm::mat4(1), vec4 tint = vec4(1));
  size_t triangleCount() const { return indices.size() / 3; }
  // Axis-aligned bounds in mesh space.
  void Bounds(vec3& lo, vec3& hi) const;

  // Unit-less builders, centred on the origin unless said otherwise.
  static std::shared_ptr<Mesh> Box(vec3 size = vec3(1));
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12);
  // Axis along y, total height including the caps.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
  // Faces up (+y), in the xz plane.
  static std::shared_ptr<Mesh> Plane(vec2 size = vec2(10), vec2 uvScale = vec2(1));
  // A wedge: floor size.x by size.z, rising along +z to size.y.
  static std::shared_ptr<Mesh> Ramp(vec3 size = vec3(4, 1, 6));

  // Composite props; origin on the ground, facing +z.
  static std::shared_ptr<Mesh> Car(vec4 bodyColor = vec4(0.8f, 0.1f, 0.1f, 1));
  static std::shared_ptr<Mesh> Person(vec4 shirtColor = vec4(0.2f, 0.4f, 0.8f, 1));
  static std::shared_ptr<Mesh> Tree();
  static std::shared_ptr<Mesh> StreetLamp();

 private:
  static inline std::atomic<uint64_t> nextId_{1};
  uint64_t id_;
  uint32_t version_ = 1;
};

}  // namespace engine::render
