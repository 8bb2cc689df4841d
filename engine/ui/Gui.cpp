/*
 * Forwards static drawing calls to the painter that GuiPass holds between Open and Close; without
 * one, drawing does nothing and text measures zero. Vertical layouts add a stack of areas, each
 * with its own cursor, and labels go into the innermost one.
 */
#include "engine/ui/Gui.h"

#include <cassert>
#include <vector>

#include "engine/ui/GuiPass.h"
#include "engine/ui/Painter.h"

namespace engine::ui {

namespace {
// Borrowed, not owned; Close drops it so that no later call reaches a painter whose pass is over.
Painter* g_painter = nullptr;
// The cursor is the screen y where the next label's top goes; it starts at the area's top edge.
struct VerticalArea {
  Rect area;
  float spacing;
  float cursor;
};
std::vector<VerticalArea> g_areas;
}  // namespace

void GuiPass::Open(Painter* painter) {
  g_painter = painter;
  g_areas.clear();
}

void GuiPass::Close() {
  assert(g_areas.empty() && "Gui::BeginVertical without EndVertical");
  g_painter = nullptr;
  // Where asserts are compiled out, this keeps an unclosed area from leaking into the next pass.
  g_areas.clear();
}

bool Gui::available() { return g_painter != nullptr; }

void Gui::Box(const Rect& r, Color c) {
  if (g_painter) g_painter->FillRect(r, c);
}
void Gui::Frame(const Rect& r, Color c, float thickness) {
  if (g_painter) g_painter->StrokeRect(r, c, thickness);
}
void Gui::Texture(const Rect& r, TextureId texture, Color tint) {
  // No texture (headless, not loaded yet) draws nothing rather than a box.
  if (g_painter && texture) g_painter->Image(r, texture, tint);
}
void Gui::Label(const Rect& r, std::string_view text, float size, Color c, TextAnchor align) {
  if (g_painter) g_painter->Text(r, text, size, c, align);
}
void Gui::OutlinedLabel(const Rect& r, std::string_view text, float size, Color c, TextAnchor align,
                        Color outline, float distance) {
  if (g_painter) g_painter->OutlinedText(r, text, size, c, align, outline, distance);
}
void Gui::Circle(vec2 center, float radius, Color c, bool filled, float thickness) {
  if (g_painter) g_painter->Circle(center, radius, c, filled, thickness);
}
void Gui::Line(vec2 a, vec2 b, Color c, float thickness) {
  if (g_painter) g_painter->Line(a, b, c, thickness);
}
vec2 Gui::TextSize(std::string_view text, float size) {
  return g_painter ? g_painter->TextSize(text, size) : vec2{0, 0};
}

void Gui::BeginVertical(const Rect& area, float spacing) {
  // Nested areas are independent: an inner one does not push the outer cursor down.
  if (g_painter) g_areas.push_back({area, spacing, area.y});
}

void Gui::LayoutLabel(std::string_view text, float size, Color c, TextAnchor align) {
  if (!g_painter || g_areas.empty()) return;
  VerticalArea& a = g_areas.back();
  const float h = g_painter->TextSize(text, size).y;
  g_painter->Text({a.area.x, a.cursor, a.area.width, h}, text, size, c, align);
  // With the cursor at 18, a 16 px label and spacing 2 put the next label at 36. Nothing stops
  // labels from running past the area's bottom.
  a.cursor += h + a.spacing;
}

void Gui::LayoutSpace(float pixels) {
  // Moves by exactly this much, without adding the area's spacing.
  if (g_painter && !g_areas.empty()) g_areas.back().cursor += pixels;
}

void Gui::EndVertical() {
  if (!g_painter) return;
  assert(!g_areas.empty() && "Gui::EndVertical without BeginVertical");
  g_areas.pop_back();
}

}  // namespace engine::ui
