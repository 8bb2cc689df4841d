#pragma once
// What the interface toolkit and tests may ask of the drawing surface without
// touching GL: is there a current context (a window or the offscreen EGL
// surface), and how big is the framebuffer being drawn into.
#include "engine/core/Mathf.h"

namespace engine::render {

class RenderContext {
 public:
  static bool hasContext() { return has_; }
  static glm::ivec2 framebufferSize() { return size_; }
  // The GL framebuffer object the frame is drawn into (0: the window).
  static unsigned targetFramebuffer() { return fbo_; }

  // True when the renderer drew the world this frame; the interface draws
  // over it only then (headless screenshot runs draw their last frame only).
  static bool drawing() { return drawing_; }
  static void SetDrawing(bool d) { drawing_ = d; }

  // Set by whoever owns the context (the window or the offscreen surface).
  static void Set(bool has, glm::ivec2 size, unsigned fbo) { has_ = has, size_ = size, fbo_ = fbo; }

 private:
  static inline bool has_ = false;
  static inline glm::ivec2 size_{0, 0};
  static inline unsigned fbo_ = 0;
  static inline bool drawing_ = false;
};

}  // namespace engine::render
