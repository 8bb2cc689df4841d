#pragma once
// One on-screen button. The layout (a scene builder) sets the public fields;
// the controller owns the pressed state, which drawing and gameplay read.
#include <string>

#include "kits/touch/TouchRect.h"

namespace kits {

class TouchZone {
 public:
  std::string buttonName;  // what TouchInput::GetButton asks for ("Jump", "Fire1")
  std::string label;       // drawn on the button
  TouchRect rect;
  bool disableGui = false;      // hidden: not drawn, and the mouse passes through it
  bool enableGetButton = true;  // reports its button to TouchInput

  // Switching a zone on makes it drawn and usable; off, neither.
  void SetOn(bool on) {
    disableGui = !on;
    enableGetButton = on;
  }
  bool visible() const { return !disableGui; }
  bool held() const { return held_; }
  bool pressed() const { return pressed_; }  // went down this frame
  bool released() const { return released_; }

 private:
  friend class TouchController;
  bool held_ = false, pressed_ = false, released_ = false;
};

}  // namespace kits
