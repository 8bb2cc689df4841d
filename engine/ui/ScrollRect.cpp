/*
 * Scrolls by changing the content's anchoredPosition and then correcting it against the viewport.
 * Direct positioning, drags and the wheel all finish in ClampContent, which measures in screen
 * pixels and writes back canvas units.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

vec2 ScrollRect::contentPosition() const { return content ? content->anchoredPosition : vec2{0, 0}; }

void ScrollRect::SetContentPosition(vec2 position) {
  if (!content) return;
  content->anchoredPosition = position;
  ClampContent();
}

void ScrollRect::ScrollByPixels(vec2 delta) {
  if (!content) return;
  Canvas* c = rectTransform().canvas();
  const float s = c ? c->scaleFactor() : 1.f;
  // Screen y grows down, canvas y grows up.
  vec2 move{horizontal ? delta.x / s : 0.f, vertical ? -delta.y / s : 0.f};
  content->anchoredPosition += move;
  ClampContent();
}

// Notches turn straight into canvas units, so no scale is divided out: at sensitivity 30, one
// notch of -1 raises the content by 30.
void ScrollRect::OnWheel(vec2 notches) {
  if (!content) return;
  // A wheel turned towards the player (negative) reveals what is further down.
  vec2 move{horizontal ? notches.x * scrollSensitivity : 0.f,
            vertical ? -notches.y * scrollSensitivity : 0.f};
  content->anchoredPosition += move;
  ClampContent();
}

void ScrollRect::OnDrag(vec2, vec2 delta, const Rect&) {
  if (interactable) ScrollByPixels(delta);
}

void ScrollRect::ClampContent() {
  if (!clamped || !content) return;
  const Rect view = screenRect();
  // Measured after the move, so the correction applies to the content's new place.
  const Rect cr = content->screenRect();
  Canvas* c = rectTransform().canvas();
  const float s = c ? c->scaleFactor() : 1.f;
  vec2 fixPx{0, 0};
  // Content larger than the view keeps covering it; smaller content stays inside.
  auto axis = [](float viewLo, float viewHi, float lo, float hi) {
    if (hi - lo >= viewHi - viewLo) {
      // A view of 100 to 300 with content at 120 to 500 leaves a gap of 20 at the low end, so the
      // content shifts by -20.
      if (lo > viewLo) return viewLo - lo;
      if (hi < viewHi) return viewHi - hi;
    } else {
      if (lo < viewLo) return viewLo - lo;
      if (hi > viewHi) return viewHi - hi;
    }
    return 0.f;
  };
  if (horizontal) fixPx.x = axis(view.x, view.xMax(), cr.x, cr.xMax());
  if (vertical) fixPx.y = axis(view.y, view.yMax(), cr.y, cr.yMax());
  // The correction was measured with y down, hence the negated y; an axis that does not scroll
  // keeps a correction of 0.
  content->anchoredPosition += vec2{fixPx.x / s, -fixPx.y / s};
}

}  // namespace engine::ui
