/*
 * Replaces the shared window size; both dimensions must be positive.
 */
#include "engine/ui/Screen.h"

#include <cassert>

namespace engine::ui {

void Screen::SetSize(int width, int height) {
  assert(width > 0 && height > 0 && "a screen has an area");
  width_ = width;
  height_ = height;
}

}  // namespace engine::ui
