#pragma once
// Base of everything drawn on a canvas. An element needs a RectTransform on
// its object; the canvas walks the hierarchy in order, so later siblings draw
// on top and take the pointer first.
#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Painter;
class RectTransform;

class UiElement : public Component {
 public:
  // Whether the pointer stops on this element. A full-screen panel image
  // with this set blocks every click to what lies below it.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Rect screenRect() const;

  // Engine-internal: paint at screen rectangle r.
  virtual void Draw(Painter&, const Rect& /*r*/) {}
  // The area that takes the pointer; a slider's handle reaches past its track.
  virtual Rect HitRect(const Rect& r) const { return r; }
};

// An element the pointer works: buttons, sliders, scroll lists. The pointer
// lands on the top-most raycast target and is handled by the nearest
// selectable on that object or up its parents, so a label inside a button
// still presses the button.
class Selectable : public UiElement {
 public:
  bool interactable = true;

  bool isHovered() const { return hovered_; }
  bool isPressed() const { return pressed_; }

  // Engine-internal pointer events, in screen pixels; r is this element's
  // screen rectangle at the time.
  virtual void OnPointerDown(vec2 /*p*/, const Rect& /*r*/) {}
  virtual void OnDrag(vec2 /*p*/, vec2 /*delta*/, const Rect& /*r*/) {}
  // overSelf: released over this same selectable (a click for a button).
  virtual void OnPointerUp(vec2 /*p*/, bool /*overSelf*/) {}
  // Whether a press that starts to move should become a drag of a scroll
  // list around it instead (buttons yes, sliders no).
  virtual bool passesDragToScroll() const { return false; }

  void SetPointerState(bool hovered, bool pressed) {
    hovered_ = hovered;
    pressed_ = pressed;
  }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine::ui
