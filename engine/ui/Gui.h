#pragma once
// The immediate-mode interface pass: call these from a component's OnGUI
// (or any kit's drawing step) to paint on top of every canvas this frame.
// Coordinates are screen pixels, origin top-left (Screen::width/height give
// the extent). Outside the interface pass, or with no interface service
// installed, the calls do nothing, so game code runs the same in tests.
#include <string_view>

#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Gui {
 public:
  static bool available();

  static void Box(const Rect& r, Color c);
  static void Frame(const Rect& r, Color c, float thickness = 1.f);
  // Nothing when texture is 0.
  static void Texture(const Rect& r, TextureId texture, Color tint = Colors::White);
  static void Label(const Rect& r, std::string_view text, float size = 16.f, Color c = Colors::White,
                    TextAnchor align = TextAnchor::UpperLeft);
  static void OutlinedLabel(const Rect& r, std::string_view text, float size, Color c, TextAnchor align,
                            Color outline, float distance = 1.f);
  static void Circle(vec2 center, float radius, Color c, bool filled = true, float thickness = 2.f);
  static void Line(vec2 a, vec2 b, Color c, float thickness = 1.f);
  static vec2 TextSize(std::string_view text, float size);

  // A vertical layout: labels stacked downward inside area, spacing pixels
  // apart. Begin and End pair up.
  static void BeginVertical(const Rect& area, float spacing = 4.f);
  static void LayoutLabel(std::string_view text, float size = 16.f, Color c = Colors::White,
                          TextAnchor align = TextAnchor::UpperLeft);
  static void LayoutSpace(float pixels);
  static void EndVertical();
};

}  // namespace engine::ui
