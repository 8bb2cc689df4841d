#pragma once
// A value between minValue and maxValue, shown as a track, a fill and a
// handle, and set by pressing the track or dragging the handle. The value
// always stays within the range.
#include <functional>

#include "engine/ui/UiElement.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  std::function<void(float)> onValueChanged;

  Color backgroundColor{0.25f, 0.25f, 0.25f, 1.f};
  Color fillColor{0.3f, 0.7f, 0.3f, 1.f};
  Color handleColor = Colors::White;
  float handleSize = 24.f;  // canvas units; 0 hides the handle

  float value() const { return value_; }
  // Clamped to the range and rounded when wholeNumbers; notifies on change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 along the range.
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

  // The handle's centre on screen for rectangle r (for tests and tools).
  vec2 HandleCenter(const Rect& r) const;
  float handlePixels() const;

  void Draw(Painter& painter, const Rect& r) override;
  Rect HitRect(const Rect& r) const override;
  void OnPointerDown(vec2 p, const Rect& r) override;
  void OnDrag(vec2 p, vec2 delta, const Rect& r) override;

 private:
  float Clamp(float v) const;
  float NormalizedAt(vec2 p, const Rect& r) const;
  bool horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  }

  float value_ = 0.f;
  vec2 grabOffset_{0, 0};
};

}  // namespace engine::ui
