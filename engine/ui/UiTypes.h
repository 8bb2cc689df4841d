#pragma once
// Small value types the interface speaks in. Screen rectangles are window
// pixels with the origin at the top-left corner, like the mouse position,
// so a hit test is a plain comparison.
#include <cstdint>

#include "engine/core/Mathf.h"

namespace engine::ui {

using Color = vec4;  // straight (not premultiplied) RGBA, 0..1

// A texture the renderer owns, passed through untouched (a GL texture name).
// 0 means "no texture": images then draw their colour only.
using TextureId = uint64_t;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  vec2 min() const { return {x, y}; }
  vec2 max() const { return {x + width, y + height}; }
  vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  vec2 size() const { return {width, height}; }
  bool Contains(vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Intersect(const Rect& o) const;
};

inline Rect Rect::Intersect(const Rect& o) const {
  float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
  float x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
  return {x0, y0, x1 > x0 ? x1 - x0 : 0.f, y1 > y0 ? y1 - y0 : 0.f};
}

// Where text sits inside its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace engine::ui
