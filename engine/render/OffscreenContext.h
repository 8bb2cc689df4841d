#pragma once
// A GL 3.3 core context with no window: EGL on Mesa's surfaceless platform
// (llvmpipe when there is no GPU) and a framebuffer object to draw into.
// Headless screenshots and the pixel tests draw through it with the same
// renderer the window uses.
#include <memory>
#include <string>

#include "engine/core/Mathf.h"

namespace engine::render {

class OffscreenContext {
 public:
  // Null when EGL or the context cannot be made; *why says what failed.
  // *sizeRefused turns true when the size is beyond the driver's largest
  // texture or renderbuffer.
  static std::unique_ptr<OffscreenContext> Create(glm::ivec2 size, std::string* why = nullptr,
                                                  bool* sizeRefused = nullptr);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  glm::ivec2 size() const { return size_; }
  unsigned framebuffer() const { return fbo_; }

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace engine::render
