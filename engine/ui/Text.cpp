/*
 * Paints a label after scaling its font size and outline distance from canvas units to pixels:
 * size 24 at scale 1.5 is drawn at 36.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::Draw(Painter& painter, const Rect& r) {
  Canvas* c = rectTransform().canvas();
  const float scale = c ? c->scaleFactor() : 1.f;
  const float px = fontSize * scale;
  if (outline)
    painter.OutlinedText(r, text, px, color, alignment, outlineColor, outlineDistance * scale);
  else
    painter.Text(r, text, px, color, alignment);
}

}  // namespace engine::ui
