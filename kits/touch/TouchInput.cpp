#include "kits/touch/TouchInput.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "kits/touch/TouchController.h"

namespace kits {
namespace {

struct State {
  std::vector<TouchController*> controllers;  // registered while enabled, removed on disable
  bool keyboard = true;
};

State& S() {
  static State s;
  return s;
}

template <typename F>
bool AnyZone(std::string_view name, F&& test) {
  for (TouchController* c : S().controllers) {
    c->Refresh();
    for (const TouchZone& z : c->zones)
      if (z.enableGetButton && z.buttonName == name && test(z)) return true;
  }
  return false;
}

bool IsMouse(std::string_view name) { return name.substr(0, 6) == "Mouse "; }

// The fallback hears a button's keys (and a direct press of its name: pads,
// scripts) but never its mouse buttons: in this scheme the mouse is the
// finger, and a tap on the "Fight" zone must not also be "Fire1".
template <typename F>
bool KeyFallback(std::string_view name, F&& key) {
  if (!S().keyboard || IsMouse(name)) return false;
  if (key(name)) return true;
  for (const std::string& k : engine::Input::ButtonKeys(name))
    if (!IsMouse(k) && key(k)) return true;
  return false;
}

}  // namespace

bool TouchInput::GetButton(std::string_view name) {
  return AnyZone(name, [](const TouchZone& z) { return z.held(); }) ||
         KeyFallback(name, [](std::string_view k) { return engine::Input::GetKey(k); });
}

bool TouchInput::GetButtonDown(std::string_view name) {
  return AnyZone(name, [](const TouchZone& z) { return z.pressed(); }) ||
         KeyFallback(name, [](std::string_view k) { return engine::Input::GetKeyDown(k); });
}

bool TouchInput::GetButtonUp(std::string_view name) {
  return AnyZone(name, [](const TouchZone& z) { return z.released(); }) ||
         KeyFallback(name, [](std::string_view k) { return engine::Input::GetKeyUp(k); });
}

float TouchInput::GetAxis(std::string_view name) {
  float sum = 0;
  for (TouchController* c : S().controllers) {
    c->Refresh();
    for (const TouchStick& s : c->sticks) {
      if (!s.enableGetAxis) continue;
      if (s.horizontalAxis == name) sum += s.axes().x;
      if (s.verticalAxis == name) sum += s.axes().y;
    }
  }
  // No fallback for the mouse's own axes either: dragging a stick with the
  // mouse must not turn the camera too.
  if (sum == 0 && S().keyboard && !IsMouse(name)) return engine::Input::GetAxis(name);
  return std::clamp(sum, -1.f, 1.f);
}

void TouchInput::SetKeyboardFallback(bool on) { S().keyboard = on; }
bool TouchInput::keyboardFallback() { return S().keyboard; }
void TouchInput::Reset() { S().keyboard = true; }

const std::vector<TouchController*>& TouchInput::Controllers() { return S().controllers; }

void TouchInput::Register(TouchController* c) {
  auto& list = S().controllers;
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void TouchInput::Unregister(TouchController* c) {
  auto& list = S().controllers;
  list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

}  // namespace kits
