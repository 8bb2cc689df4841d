#pragma once
// Draws shapes, images and text into one of the interface's draw lists.
// Engine-internal: elements and the Gui facade paint through it, so no
// ImGui type shows in their headers. Coordinates are screen pixels.
#include <string_view>

#include "engine/ui/UiTypes.h"

namespace engine::ui {

class FontSet;

class Painter {
 public:
  // list is an ImDrawList*.
  Painter(void* list, const FontSet* fonts) : list_(list), fonts_(fonts) {}

  void FillRect(const Rect& r, Color c);
  void StrokeRect(const Rect& r, Color c, float thickness);
  void Image(const Rect& r, TextureId texture, Color tint, vec2 uv0 = {0, 0}, vec2 uv1 = {1, 1});
  // A convex fan around points[0]; uvs may be null for an untextured fan.
  void Fan(const vec2* points, const vec2* uvs, int count, TextureId texture, Color c);
  void Circle(vec2 center, float radius, Color c, bool filled, float thickness = 2.f);
  void Line(vec2 a, vec2 b, Color c, float thickness);
  void Text(const Rect& r, std::string_view text, float size, Color c, TextAnchor align);
  void OutlinedText(const Rect& r, std::string_view text, float size, Color c, TextAnchor align,
                    Color outline, float distance);
  vec2 TextSize(std::string_view text, float size) const;
  void PushClip(const Rect& r);
  void PopClip();

  // Turning and stretching: paint as usual, then move every vertex painted
  // since mark() through m (screen pixels in, screen pixels out).
  int mark() const;
  void TransformSince(int mark, const glm::mat3& m);

 private:
  void* list_;
  const FontSet* fonts_;
};

}  // namespace engine::ui
