/*
 * Shows each action's bindings and runs the rebinding: BeginRebind stores the action in waiting_,
 * Update takes the next press, and Refresh redraws the page from Controls and Input. An empty
 * waiting_ means nothing is awaited, and both opening the page and resetting the bindings clear
 * it.
 */
#include "game/ui/ControlsPanel.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::Controls;
using engine::Input;

std::string ControlsPanel::RowText(const std::string& action) {
  return action + ":  " + Controls::KeysText(action) + "  |  " + Controls::PadText(action);
}

void ControlsPanel::OnEnable() {
  waiting_.clear();
  Refresh();
}

void ControlsPanel::Refresh() {
  for (Row& row : rows)
    if (row.caption) row.caption->text = RowText(row.action);
  if (invertCaption) invertCaption->text = Input::invertY() ? "INVERT Y: ON" : "INVERT Y: OFF";
  // Set without notifying, so a redraw does not count as the player moving the slider.
  if (sensitivity) sensitivity->SetValueWithoutNotify(Input::lookSensitivity());
  if (prompt) {
    if (waiting_.empty()) {
      prompt->text = "Pick an action to rebind it";
    } else {
      prompt->text = "Press a key or pad button for " + waiting_ + " (Escape keeps it)";
    }
  }
}

void ControlsPanel::BeginRebind(const std::string& action) {
  // The press that just bound an action may also click the highlighted row
  // (A is the pad's confirm): that is not a request to bind again.
  if (static_cast<long long>(engine::Time::frameCount()) == boundOnFrame_) return;
  waiting_ = action;
  Refresh();
}

void ControlsPanel::Update() {
  if (waiting_.empty()) return;
  for (const std::string& key : Input::KeysPressedThisFrame()) {
    // Escape skips Rebind and just ends the wait. A key that Rebind turns down leaves the action
    // waiting, and the next key is tried.
    if (key != "Escape" && !Controls::Rebind(waiting_, key)) continue;
    waiting_.clear();
    boundOnFrame_ = static_cast<long long>(engine::Time::frameCount());
    Refresh();
    return;
  }
}

void ControlsPanel::ResetToDefaults() {
  waiting_.clear();
  Controls::ResetToDefaults();
  Refresh();
}

void ControlsPanel::ToggleInvertY() {
  Controls::SetLook(Input::lookSensitivity(), !Input::invertY());
  Refresh();
}

void ControlsPanel::SensitivityChanged(float value) { Controls::SetLook(value, Input::invertY()); }
