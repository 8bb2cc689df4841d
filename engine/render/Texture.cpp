/*
 * Builds RGBA8 images on the CPU. A new texture starts as opaque white with its own id, and both
 * pattern makers overwrite each texel through SetPixel, which leaves version() as it was.
 */
#include "engine/render/Texture.h"

#include <cassert>

namespace engine::render {

Texture::Texture(int w, int h) : width_(w), height_(h), pixels_(size_t(w) * h * 4, 255), id_(nextId_++) {
  assert(w > 0 && h > 0);
}

void Texture::SetPixel(int x, int y, vec4 c) {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  c = glm::clamp(c, vec4(0), vec4(1));
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  // The added half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(c[i] * 255.f + 0.5f);
}

std::shared_ptr<Texture> Texture::Checker(int size, int cells, vec4 a, vec4 b) {
  auto t = std::make_shared<Texture>(size, size);
  // Never 0, since it divides below: size 4 with 8 cells gives 4 / 8 = 0, raised to 1.
  int cell = std::max(1, size / std::max(1, cells));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((x / cell + y / cell) & 1) ? b : a);
  return t;
}

std::shared_ptr<Texture> Texture::Stripes(int size, vec4 a, vec4 b) {
  auto t = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, (((x + y) / std::max(1, size / 4)) & 1) ? b : a);
  return t;
}

}  // namespace engine::render
