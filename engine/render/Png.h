#pragma once
// Writes RGBA8 pixels (top row first) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::render
