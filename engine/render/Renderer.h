#pragma once
// Draws a scene's render world with OpenGL 3.3 core into a framebuffer:
// shadow pass, then for each enabled camera in depth order its sky, the
// meshes (instanced by mesh and texture), lines and particles. The window
// and the offscreen surface both draw through this one class. Needs a
// current GL context for its whole life.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine::render {

class RenderWorld;
class Texture;

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int culled = 0;
  int particles = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Render(RenderWorld& world, unsigned framebuffer, glm::ivec2 size);
  // The framebuffer's pixels, RGBA8, top row first (as image files want).
  static std::vector<uint8_t> ReadPixels(unsigned framebuffer, glm::ivec2 size);
  const RenderStats& stats() const { return stats_; }
  // The GL name of a texture, uploaded now if it is new or changed: the
  // interface draws pictures made in code through it.
  unsigned TextureName(const std::shared_ptr<Texture>& texture);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
};

}  // namespace engine::render
