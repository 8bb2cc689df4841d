/*
 * Turns the left mouse button into a finger that holds at most one zone or stick at a time.
 * Refresh first settles which control has the capture, then rewrites the state of each zone and
 * stick from it. TouchInput calls Refresh before it reads a controller, so a reader gets this
 * frame's state whichever component updates first.
 */
#include "kits/touch/TouchController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kits/touch/TouchInput.h"

namespace kits {

using engine::Input;
using engine::vec2;

TouchController::~TouchController() { TouchInput::Unregister(this); }
void TouchController::OnEnable() { TouchInput::Register(this); }
void TouchController::OnDisable() {
  TouchInput::Unregister(this);
  // A controller switched off lets go: nothing stays held behind the player's back.
  capture_ = Capture::None;
  captured_ = -1;
  // The release edge is cleared too, so a zone held at this moment ends without reporting a
  // release.
  for (auto& z : zones) {
    z.held_ = z.pressed_ = z.released_ = false;
    z.pressStep_ = z.releaseStep_ = TouchZone::kNoStep;
  }
  for (auto& s : sticks) {
    s.held_ = false;
    s.axes_ = s.knobOffset_ = vec2(0.f);
  }
  // Forgets the frame stamp, so a controller enabled again within the same frame still refreshes.
  refreshedFrame_ = ~uint64_t(0);
}

TouchZone* TouchController::zone(int index) {
  if (index >= 0 && index < int(zones.size())) return &zones[size_t(index)];
  engine::Log::Warning("touch controls: no zone ", index, " (the layout has ", zones.size(), ")");
  return nullptr;
}

TouchStick* TouchController::stick(int index) {
  if (index >= 0 && index < int(sticks.size())) return &sticks[size_t(index)];
  engine::Log::Warning("touch controls: no stick ", index, " (the layout has ", sticks.size(), ")");
  return nullptr;
}

void TouchController::SetZoneOn(int index, bool on) {
  if (TouchZone* z = zone(index)) z->SetOn(on);
}

void TouchController::SetStickOn(int index, bool on) {
  if (TouchStick* s = stick(index)) s->SetOn(on);
}

void TouchController::Refresh() {
  const uint64_t frame = engine::Time::frameCount();
  // A second pass in one frame would find held_ already set and wipe pressed_ before a later
  // reader saw it.
  if (refreshedFrame_ == frame) return;
  refreshedFrame_ = frame;

  const vec2 pointer = Input::mousePosition();
  // A control hidden while held lets go at once.
  if (capture_ == Capture::Zone && (captured_ >= int(zones.size()) || !zones[size_t(captured_)].visible()))
    capture_ = Capture::None;
  // The lists are public and may have shrunk since the press, so the index is checked before the
  // element is read.
  if (capture_ == Capture::Stick && (captured_ >= int(sticks.size()) || !sticks[size_t(captured_)].visible()))
    capture_ = Capture::None;
  if (!Input::GetMouseButton(0)) capture_ = Capture::None;
  if (Input::GetMouseButtonDown(0)) {
    // Hit-test where the press happened, not where a drag in the same gap
    // between frames took the pointer. Later entries lie on top, as they
    // are drawn last.
    const vec2 at = Input::mousePressPosition(0);
    capture_ = Capture::None;
    // Sticks are tested first, so where a stick and a zone overlap the stick takes the press.
    for (int i = int(sticks.size()) - 1; i >= 0 && capture_ == Capture::None; --i)
      if (sticks[size_t(i)].visible() && sticks[size_t(i)].rect.Contains(at))
        capture_ = Capture::Stick, captured_ = i;
    for (int i = int(zones.size()) - 1; i >= 0 && capture_ == Capture::None; --i)
      if (zones[size_t(i)].visible() && zones[size_t(i)].rect.Contains(at))
        capture_ = Capture::Zone, captured_ = i;
  }

  for (int i = 0; i < int(zones.size()); ++i) {
    TouchZone& z = zones[size_t(i)];
    bool held = capture_ == Capture::Zone && captured_ == i;
    // Both edges compare against the previous refresh's held_, so held_ must be overwritten after
    // them.
    z.pressed_ = held && !z.held_;
    z.released_ = !held && z.held_;
    z.held_ = held;
    z.MarkEdges();
  }
  for (int i = 0; i < int(sticks.size()); ++i) {
    TouchStick& s = sticks[size_t(i)];
    s.held_ = capture_ == Capture::Stick && captured_ == i;
    if (!s.held_) {
      s.axes_ = s.knobOffset_ = vec2(0.f);
      continue;
    }
    const float travel = s.travel();
    vec2 offset = pointer - s.rect.center();
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Keeps the direction but limits the length: with travel 50, an offset of (60, 80) is 100 long
    // and shrinks to (30, 40), giving axes (0.6, -0.8).
    if (length > travel && length > 0) offset *= travel / length;
    s.knobOffset_ = offset;
    s.axes_ = travel > 0 ? vec2(offset.x / travel, -offset.y / travel) : vec2(0.f);
  }
}

}  // namespace kits
