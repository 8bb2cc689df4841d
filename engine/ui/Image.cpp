/*
 * Draws a rectangle whose colour is multiplied by the tint of a Button on the same object, then
 * cut down by the fill method. Straight fills shrink the rectangle and its texture coordinates
 * together, so the picture is uncovered rather than squeezed. Radial fills become a triangle fan
 * from the centre to points on the border.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

namespace {

// A point on the rectangle's border in direction angle (degrees, 0 up,
// growing clockwise on screen), and its texture coordinate.
vec2 BorderPoint(const Rect& r, float degrees) {
  const float a = glm::radians(degrees);
  const vec2 d{std::sin(a), -std::cos(a)};
  const vec2 half = r.size() * 0.5f;
  float t = 1e9f;
  if (std::abs(d.x) > 1e-6f) t = std::min(t, half.x / std::abs(d.x));
  // The nearer side wins. In a 100 px square at 45 degrees, t is 50 / 0.707 = 70.7, which lands on
  // the top right corner. Sine and cosine are never both near zero, so t is always set.
  if (std::abs(d.y) > 1e-6f) t = std::min(t, half.y / std::abs(d.y));
  return r.center() + d * t;
}

void DrawRadial(Painter& painter, const Rect& r, float fill, int origin, bool clockwise, TextureId tex,
                Color c) {
  const float sweep = 360.f * fill;
  const float start = 90.f * float(origin % 4);
  // Corners sit at these angles from "up"; the border is straight between
  // consecutive cuts, so the fan is exact with only those points.
  const float cornerA = glm::degrees(std::atan2(r.width, r.height));
  // A 200x100 rectangle has its corners at about 63, 117, 243 and 297 degrees.
  const float corners[] = {cornerA, 180.f - cornerA, 180.f + cornerA, 360.f - cornerA};
  std::vector<float> cuts{0.f, sweep};
  for (float base : corners) {
    // The extra turns catch corners past the wrap. Clockwise from 270 in a square, the 45 degree
    // corner gives -225, but one turn on gives 135, inside a half fill's 180.
    for (float k : {-360.f, 0.f, 360.f}) {
      float rel = clockwise ? base + k - start : start - (base + k);
      // Strict on both sides, as the two ends are already in the list.
      if (rel > 0 && rel < sweep) cuts.push_back(rel);
    }
  }
  // The fan joins neighbouring points, so they must go round in order.
  std::sort(cuts.begin(), cuts.end());
  std::vector<vec2> pts{r.center()}, uvs{{0.5f, 0.5f}};
  for (float rel : cuts) {
    const vec2 p = BorderPoint(r, clockwise ? start + rel : start - rel);
    pts.push_back(p);
    uvs.push_back((p - r.min()) / r.size());
  }
  painter.Fan(pts.data(), uvs.data(), int(pts.size()), tex, c);
}

}  // namespace

void Image::Draw(Painter& painter, const Rect& r) {
  Color c = color;
  if (auto* button = GetComponent<Button>()) c *= button->currentTint();
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  const float f = fillAmount_;
  const TextureId texture = sprite ? UiService::SpriteTexture(sprite) : this->texture;
  switch (fillMethod) {
    case FillMethod::None:
      painter.Image(r, texture, c);
      return;
    case FillMethod::Horizontal: {
      if (f <= 0) return;
      Rect part = r;
      part.width = r.width * f;
      vec2 uv0{0, 0}, uv1{f, 1};
      // A quarter fill of a 200 px bar from the right is 50 px wide, starts 150 px in and shows u
      // from 0.75 to 1.
      if (fillOrigin == 1) {
        part.x = r.xMax() - part.width;
        uv0 = {1 - f, 0};
        uv1 = {1, 1};
      }
      painter.Image(part, texture, c, uv0, uv1);
      return;
    }
    case FillMethod::Vertical: {
      if (f <= 0) return;
      Rect part = r;
      part.height = r.height * f;
      // Screen y grows downward: filling from the bottom keeps the lower part.
      vec2 uv0{0, 1 - f}, uv1{1, 1};
      // The coordinates above already suit the bottom, so only the rectangle moves here; any other
      // origin fills from the top.
      if (fillOrigin == 0) {
        part.y = r.yMax() - part.height;
      } else {
        uv0 = {0, 0};
        uv1 = {1, f};
      }
      painter.Image(part, texture, c, uv0, uv1);
      return;
    }
    case FillMethod::Radial360:
      if (f <= 0) return;
      // A full turn is just the rectangle, so no fan is needed.
      if (f >= 1) return painter.Image(r, texture, c);
      DrawRadial(painter, r, f, fillOrigin, fillClockwise, texture, c);
      return;
  }
}

}  // namespace engine::ui
