#pragma once
// A scrolling viewport: its own rectangle shows a window onto content (a
// child RectTransform), moved by dragging or the mouse wheel. Children are
// clipped to the viewport, for drawing and for the pointer.
#include "engine/core/Ref.h"
#include "engine/ui/UiElement.h"

namespace engine::ui {

class ScrollRect : public Selectable {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  // Keep the content covering the viewport (no scrolling past either end).
  bool clamped = true;
  float scrollSensitivity = 30.f;  // canvas units per wheel notch

  // The content's anchoredPosition, in canvas units.
  vec2 contentPosition() const;
  void SetContentPosition(vec2 position);
  // Moves the content by a screen-pixel delta (y down), as a drag does.
  void ScrollByPixels(vec2 delta);
  // Wheel notches: positive y scrolls the content down the list.
  void OnWheel(vec2 notches);

  void OnDrag(vec2 p, vec2 delta, const Rect& r) override;

 private:
  void ClampContent();
};

}  // namespace engine::ui
