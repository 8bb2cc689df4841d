/*
 * Works out where an element lies by climbing to the canvas, then placing each rectangle inside
 * the one above it on the way back down. Nothing is cached, so every query reads the current
 * anchors and canvas size.
 */
#include "engine/ui/RectTransform.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::parentRect() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    // Tested before the RectTransform lookup, so one on the canvas's own object never counts as a
    // parent.
    if (t->object().GetComponent<Canvas>()) return nullptr;
    if (auto* r = t->object().GetComponent<RectTransform>()) return r;
  }
  return nullptr;
}

Canvas* RectTransform::canvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->object().GetComponent<Canvas>()) return c;
  return nullptr;
}

Rect RectTransform::PlaceIn(const Rect& parent) const {
  const vec2 pmin = parent.min(), psize = parent.size();
  const vec2 aMin = pmin + psize * anchorMin;
  const vec2 aMax = pmin + psize * anchorMax;
  const vec2 size = (aMax - aMin) + sizeDelta;
  // With a parent 200 wide at x 0, anchors and pivot at 0.5, position 10 and sizeDelta 100, the
  // pivot lands at 110 and the element spans 60 to 160.
  const vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
  const vec2 lo = pivotPos - size * pivot;
  return {lo.x, lo.y, size.x, size.y};
}

Rect RectTransform::CanvasSpaceRect(const Canvas& c) const {
  Rect parent;
  if (RectTransform* p = parentRect()) {
    parent = p->CanvasSpaceRect(c);
  } else {
    const float s = c.scaleFactor();
    const Rect screen = c.screenRect();
    parent = {0, 0, screen.width / s, screen.height / s};
  }
  return PlaceIn(parent);
}

Rect RectTransform::rect() const {
  Canvas* c = canvas();
  assert(c && "an interface element lives under a canvas");
  Rect r = CanvasSpaceRect(*c);
  if (RectTransform* p = parentRect()) {
    Rect pr = p->CanvasSpaceRect(*c);
    r.x -= pr.x;
    r.y -= pr.y;
  }
  return r;
}

Rect RectTransform::screenRect() const {
  Canvas* c = canvas();
  assert(c && "an interface element lives under a canvas");
  const float s = c->scaleFactor();
  const Rect r = CanvasSpaceRect(*c);
  const float screenH = c->screenRect().height;
  // Flipping y makes the top edge the origin: on a 720 pixel screen at scale 2, y 10 with height
  // 50 becomes y 600 with height 100.
  return {r.x * s, screenH - (r.y + r.height) * s, r.width * s, r.height * s};
}

}  // namespace engine::ui
