/*
 * Saves pixels to disk through stb_image_write, creating the parent directories first.
 */
#include "engine/render/Png.h"

// The one place stb_image_write's implementation is compiled.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cassert>
#include <filesystem>

namespace engine::render {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  assert(rgba.size() == size_t(width) * height * 4);
  // The error_code overload keeps a failed directory creation from throwing; the write then fails
  // too and returns false.
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // The stride is width * 4 because rows are packed without padding.
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine::render
