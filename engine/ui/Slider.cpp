/*
 * Converts between a value in a range and a position along a track. Pointer input becomes a
 * fraction in NormalizedAt, then reaches SetValue, which clamps, stores and notifies; drawing goes
 * the other way, from normalizedValue to the fill and handle. A press has to come before its
 * drags, because it sets the grab offset they add.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse, but std::clamp needs them ordered: with minValue 10 and
  // maxValue 0, an input of 12 becomes 10.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::SetValue(float v) {
  const float old = value_;
  value_ = Clamp(v);
  if (value_ != old && onValueChanged) {
    // Calling a copy lets the handler replace or clear onValueChanged while it runs. The new value
    // is already stored, so value() agrees with the argument.
    auto handler = onValueChanged;
    handler(value_);
  }
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it counts as the start of the track.
  if (maxValue == minValue) return 0.f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

float Slider::handlePixels() const {
  Canvas* c = rectTransform().canvas();
  return handleSize * (c ? c->scaleFactor() : 1.f);
}

vec2 Slider::HandleCenter(const Rect& r) const {
  const float t = normalizedValue();
  switch (direction) {
    case SliderDirection::LeftToRight:
      return {r.x + r.width * t, r.center().y};
    case SliderDirection::RightToLeft:
      return {r.xMax() - r.width * t, r.center().y};
    case SliderDirection::BottomToTop:
      // Screen y grows down, so the bottom is yMax: at y 100, height 200 and t 0.25 the handle
      // sits at 250.
      return {r.center().x, r.yMax() - r.height * t};
    case SliderDirection::TopToBottom:
      return {r.center().x, r.y + r.height * t};
  }
  return r.center();
}

float Slider::NormalizedAt(vec2 p, const Rect& r) const {
  float t = 0.f;
  switch (direction) {
    case SliderDirection::LeftToRight:
      t = (p.x - r.x) / r.width;
      break;
    case SliderDirection::RightToLeft:
      t = (r.xMax() - p.x) / r.width;
      break;
    case SliderDirection::BottomToTop:
      t = (r.yMax() - p.y) / r.height;
      break;
    case SliderDirection::TopToBottom:
      t = (p.y - r.y) / r.height;
      break;
  }
  // A track with no length divides by zero; the infinity or NaN that results becomes 0.
  return std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
}

Rect Slider::HitRect(const Rect& r) const {
  // Half a handle is added on every side, so a handle centred on either end of the track can be
  // grabbed whole.
  const float h = handlePixels() * 0.5f;
  return {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
}

void Slider::OnPointerDown(vec2 p, const Rect& r) {
  if (!interactable) return;
  // Grabbing the handle keeps it under the pointer where it was taken;
  // pressing the track jumps the handle there first.
  const vec2 handle = HandleCenter(r);
  const float half = handlePixels() * 0.5f;
  if (std::abs(p.x - handle.x) <= half && std::abs(p.y - handle.y) <= half) {
    // Taken at 46 with its centre at 50, the handle gets an offset of 4, so a drag to 56 is read
    // as 60.
    grabOffset_ = handle - p;
  } else {
    grabOffset_ = {0, 0};
    SetNormalizedValue(NormalizedAt(p, r));
  }
}

void Slider::OnDrag(vec2 p, vec2, const Rect& r) {
  if (!interactable) return;
  SetNormalizedValue(NormalizedAt(p + grabOffset_, r));
}

void Slider::Draw(Painter& painter, const Rect& r) {
  painter.FillRect(r, backgroundColor);
  const float t = normalizedValue();
  Rect fill = r;
  switch (direction) {
    case SliderDirection::LeftToRight:
      fill.width = r.width * t;
      break;
    case SliderDirection::RightToLeft:
      fill.width = r.width * t;
      // The fill stays attached to the right edge: at x 0, width 200 and t 0.25 it covers 150 to
      // 200.
      fill.x = r.xMax() - fill.width;
      break;
    case SliderDirection::BottomToTop:
      fill.height = r.height * t;
      fill.y = r.yMax() - fill.height;
      break;
    case SliderDirection::TopToBottom:
      fill.height = r.height * t;
      break;
  }
  painter.FillRect(fill, fillColor);
  if (handleSize > 0) {
    // Dimming works on a copy, so it does not build up in handleColor from frame to frame.
    Color hc = handleColor;
    if (!interactable)
      hc.a *= 0.5f;
    else if (isPressed())
      hc *= Color{0.8f, 0.8f, 0.8f, 1.f};
    painter.Circle(HandleCenter(r), handlePixels() * 0.5f, hc, true);
  }
}

}  // namespace engine::ui
