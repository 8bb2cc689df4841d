#pragma once
// A screen rectangle in window pixels, origin at the top-left corner - the
// same space as engine::Input::mousePosition().
#include "engine/core/Mathf.h"

namespace kits {

struct TouchRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(engine::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  engine::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace kits
