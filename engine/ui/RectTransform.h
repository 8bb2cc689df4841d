#pragma once
// Where an interface element sits inside its parent's rectangle. The
// parent is the nearest RectTransform up the transform hierarchy, or the
// canvas. Units are canvas units with y up, as the layouts are authored:
//   anchorMin/anchorMax  corners of the anchor box, fractions 0..1 of the parent
//   pivot                the point of the element that anchoredPosition places, 0..1
//   anchoredPosition     offset of the pivot from the anchor box's pivot point
//   sizeDelta            size added to the anchor box (the whole size when the
//                        anchors meet at one point)
//   rotation, scale      turn (degrees, counter-clockwise as seen) and stretch
//                        the element about its pivot once it is placed; its
//                        children turn and stretch with it (a dial's needle,
//                        a shift bar growing from its end). Layout, and the
//                        rectangles below, ignore both: they are the
//                        element's unturned rectangle.
#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
 public:
  vec2 anchorMin{0.5f, 0.5f};
  vec2 anchorMax{0.5f, 0.5f};
  vec2 pivot{0.5f, 0.5f};
  vec2 anchoredPosition{0, 0};
  vec2 sizeDelta{100, 100};
  float rotation = 0;
  vec2 scale{1, 1};

  bool turnedOrScaled() const { return rotation != 0 || scale != vec2{1, 1}; }

  // Both anchors at one point: a fixed-size element.
  void SetAnchor(vec2 anchor) { anchorMin = anchorMax = anchor; }
  // Anchored to the parent's four edges with no margin.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }

  // The element's rectangle in its parent's space (canvas units, y up,
  // origin at the parent's lower-left corner).
  Rect rect() const;
  // The rectangle on screen, in window pixels with the origin top-left.
  Rect screenRect() const;
  // The canvas this element draws on, or null when it is not under one.
  Canvas* canvas() const;
  // The parent element, or null when the parent is the canvas.
  RectTransform* parentRect() const;

  // Engine-internal, for a layout pass that walks down the tree: this
  // element's rectangle given its parent's, both in canvas units with the
  // origin at the canvas's lower-left corner.
  Rect PlaceIn(const Rect& parent) const;

 private:
  Rect CanvasSpaceRect(const Canvas& canvas) const;
};

}  // namespace engine::ui
