#pragma once
// An RGBA8 image the renderer uploads on first use. Made in code (a checker
// for the road, a rope weave) or from pixels the game fills.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine::render {

class Texture {
 public:
  Texture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<uint8_t>& pixels() { return pixels_; }  // width*height*4, rows bottom up
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void SetPixel(int x, int y, vec4 color);
  void MarkChanged() { ++version_; }
  uint32_t version() const { return version_; }
  uint64_t id() const { return id_; }

  static std::shared_ptr<Texture> Checker(int size, int cells, vec4 a, vec4 b);
  // Diagonal stripes along u, for the rope.
  static std::shared_ptr<Texture> Stripes(int size, vec4 a, vec4 b);

 private:
  static inline std::atomic<uint64_t> nextId_{1};
  int width_, height_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  uint32_t version_ = 1;
};

}  // namespace engine::render
