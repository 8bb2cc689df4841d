/*
 * Computes the canvas scale and keeps a shared list of enabled canvases, from which the draw order
 * is sorted on request.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
  const float sw = float(Screen::width()), sh = float(Screen::height());
  const float rw = referenceResolution.x > 0 ? referenceResolution.x : sw;
  const float rh = referenceResolution.y > 0 ? referenceResolution.y : sh;
  const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logW = std::log2(sw / rw), logH = std::log2(sh / rh);
  // 2560x720 on a 1280x720 reference gives logs 1 and 0; half-way is 2^0.5, about 1.41, not the
  // plain average 1.5.
  return std::exp2(logW + (logH - logW) * m);
}

Rect Canvas::screenRect() const { return {0, 0, float(Screen::width()), float(Screen::height())}; }

void Canvas::OnEnable() {
  // A fresh serial on each enable puts a re-enabled canvas above others of equal sortOrder.
  enableSerial_ = ++serial_;
  live_.push_back(this);
}

void Canvas::OnDisable() { std::erase(live_, this); }

// A scene torn down without its disable pass must not leave us listed.
Canvas::~Canvas() { std::erase(live_, this); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
  // A copy, so canvases switched on or off while the caller loops do not disturb its iteration.
  std::vector<Canvas*> out = live_;
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->enableSerial_ < b->enableSerial_;
  });
  return out;
}

}  // namespace engine::ui
