#pragma once
// One on-screen joystick: dragging from inside its rectangle moves a knob up
// to knobTravel pixels from the centre, and the knob's offset is the stick's
// two axes (-1 .. 1, up positive).
#include <string>

#include "kits/touch/TouchRect.h"

namespace kits {

class TouchStick {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string label;
  TouchRect rect;
  float knobTravel = 0;       // pixels; 0: half the rectangle's smaller side
  bool disableGui = false;    // hidden: not drawn, and the mouse passes through it
  bool enableGetAxis = true;  // reports its axes to TouchInput

  void SetOn(bool on) {
    disableGui = !on;
    enableGetAxis = on;
  }
  bool visible() const { return !disableGui; }
  bool held() const { return held_; }
  engine::vec2 axes() const { return axes_; }              // x right, y up
  engine::vec2 knobOffset() const { return knobOffset_; }  // pixels from the centre, y down (for drawing)
  float travel() const {
    return knobTravel > 0 ? knobTravel : 0.5f * (rect.width < rect.height ? rect.width : rect.height);
  }

 private:
  friend class TouchController;
  bool held_ = false;
  engine::vec2 axes_{0.f}, knobOffset_{0.f};
};

}  // namespace kits
