/*
 * Turns interface shapes and text into geometry on one ImGui draw list, using fonts picked from
 * the FontSet by pixel size. Calls draw in the order made, so later ones cover earlier ones. To
 * move or rotate a group, a caller takes mark(), draws, then passes that mark to TransformSince,
 * which rewrites the vertices added in between.
 */
#include "engine/ui/Painter.h"

#include <imgui.h>

#include <cfloat>

#include "engine/ui/FontSet.h"

namespace engine::ui {

namespace {
// An unchecked cast: the stored pointer must really be an ImDrawList.
ImDrawList* L(void* p) { return static_cast<ImDrawList*>(p); }
ImU32 Col(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 V(vec2 v) { return {v.x, v.y}; }
ImTextureID Tex(TextureId t) { return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t)); }
}  // namespace

void Painter::FillRect(const Rect& r, Color c) {
  if (c.a <= 0) return;
  L(list_)->AddRectFilled(V(r.min()), V(r.max()), Col(c));
}

void Painter::StrokeRect(const Rect& r, Color c, float thickness) {
  L(list_)->AddRect(V(r.min()), V(r.max()), Col(c), 0.f, 0, thickness);
}

void Painter::Image(const Rect& r, TextureId texture, Color tint, vec2 uv0, vec2 uv1) {
  // Without a texture the tint itself becomes a solid fill.
  if (!texture) return FillRect(r, tint);
  L(list_)->AddImage(Tex(texture), V(r.min()), V(r.max()), V(uv0), V(uv1), Col(tint));
}

void Painter::Fan(const vec2* points, const vec2* uvs, int count, TextureId texture, Color c) {
  if (count < 3 || c.a <= 0) return;
  ImDrawList* dl = L(list_);
  const bool textured = texture && uvs;
  if (textured) dl->PushTextureID(Tex(texture));
  // Untextured fans sample the font atlas's white pixel, so the vertex colour comes through
  // unchanged.
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  const ImU32 col = Col(c);
  const int tris = count - 2;
  // The reserved counts must match what is written below: 5 points make 3 triangles, so 9 indices
  // and 5 vertices.
  dl->PrimReserve(tris * 3, count);
  // Read after PrimReserve, which may restart the index count, and before PrimWriteVtx, which
  // advances it.
  const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
  for (int i = 0; i < count; ++i) dl->PrimWriteVtx(V(points[i]), textured ? V(uvs[i]) : white, col);
  for (int i = 0; i < tris; ++i) {
    // Every triangle shares point 0: (0,1,2), (0,2,3) and so on. The last point is not joined back
    // to the first rim point, so a closed shape must repeat it.
    dl->PrimWriteIdx(base);
    dl->PrimWriteIdx(ImDrawIdx(base + i + 1));
    dl->PrimWriteIdx(ImDrawIdx(base + i + 2));
  }
  if (textured) dl->PopTextureID();
}

// Thickness matters only for the outline, where a segment count of 0 lets ImGui choose one to suit
// the radius.
void Painter::Circle(vec2 center, float radius, Color c, bool filled, float thickness) {
  if (filled)
    L(list_)->AddCircleFilled(V(center), radius, Col(c));
  else
    L(list_)->AddCircle(V(center), radius, Col(c), 0, thickness);
}

void Painter::Line(vec2 a, vec2 b, Color c, float thickness) {
  L(list_)->AddLine(V(a), V(b), Col(c), thickness);
}

vec2 Painter::TextSize(std::string_view text, float size) const {
  auto* font = static_cast<ImFont*>(fonts_->Pick(size));
  if (!font) return {0, 0};
  // FLT_MAX means no wrapping; only newlines add to the height.
  ImVec2 s = font->CalcTextSizeA(size, FLT_MAX, 0.f, text.data(), text.data() + text.size());
  return {s.x, s.y};
}

void Painter::Text(const Rect& r, std::string_view text, float size, Color c, TextAnchor align) {
  auto* font = static_cast<ImFont*>(fonts_->Pick(size));
  if (!font || text.empty() || c.a <= 0) return;
  // Relies on TextAnchor running row by row, three to a row: value 5 is column 2, row 1, the
  // middle of the right edge.
  const int a = int(align);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre, 2 right/lower
  const vec2 block = TextSize(text, size);
  float y = r.y;
  if (row == 1) y = r.y + (r.height - block.y) * 0.5f;
  if (row == 2) y = r.yMax() - block.y;
  // Each line is aligned on its own, as a centred title of two lines should be.
  size_t start = 0;
  const ImU32 col = Col(c);
  // At start == size the last, empty line after a trailing newline is still visited; the next
  // start is past the end and stops the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    const float w = TextSize(line, size).x;
    float x = r.x;
    if (column == 1) x = r.x + (r.width - w) * 0.5f;
    if (column == 2) x = r.xMax() - w;
    if (!line.empty())
      L(list_)->AddText(font, size, ImVec2(x, y), col, line.data(), line.data() + line.size());
    // ImGui's measured line height equals the font size, so this step agrees with the block height
    // used above.
    y += size;
    start = end + 1;
  }
}

void Painter::OutlinedText(const Rect& r, std::string_view text, float size, Color c, TextAnchor align,
                           Color outline, float distance) {
  static constexpr vec2 kOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  // Eight shifted copies go down first and the real text last, on top. Where copies overlap, a
  // translucent outline builds up and looks denser.
  for (vec2 o : kOffsets) {
    Rect shifted = r;
    shifted.x += o.x * distance;
    shifted.y += o.y * distance;
    Text(shifted, text, size, outline, align);
  }
  Text(r, text, size, c, align);
}

// A vertex count, valid as a mark only until the list is reset.
int Painter::mark() const { return L(list_)->VtxBuffer.Size; }

void Painter::TransformSince(int mark, const glm::mat3& m) {
  ImVector<ImDrawVert>& vtx = L(list_)->VtxBuffer;
  for (int i = mark; i < vtx.Size; ++i) {
    // The 1 lets the matrix's third column move the point. The result's z is ignored, so m should
    // be affine. Clip rectangles already pushed are not transformed.
    const vec3 p = m * vec3(vtx[i].pos.x, vtx[i].pos.y, 1.f);
    vtx[i].pos = ImVec2(p.x, p.y);
  }
}

// The true intersects with the current clip, so a nested clip can only shrink the visible area.
// Each push needs its PopClip.
void Painter::PushClip(const Rect& r) { L(list_)->PushClipRect(V(r.min()), V(r.max()), true); }
void Painter::PopClip() { L(list_)->PopClipRect(); }

}  // namespace engine::ui
