#pragma once
#include <cstdint>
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
  // Went down (up) this frame; inside a physics step, since the previous
  // step - so a tap on a frame that ran no step still reaches the next one.
  bool pressed() const { return Edge(pressed_, pressStep_); }
  bool released() const { return Edge(released_, releaseStep_); }

 private:
  friend class TouchController;
  static bool Edge(bool thisFrame, uint64_t step);
  // Notes a frame's edges for the physics step that will read them.
  void MarkEdges();
  bool held_ = false, pressed_ = false, released_ = false;
  static constexpr uint64_t kNoStep = ~uint64_t(0);
  uint64_t pressStep_ = kNoStep, releaseStep_ = kNoStep;
};

}  // namespace kits
