#include "kits/touch/TouchInput.h"

#include <algorithm>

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

}  // namespace

bool TouchInput::GetButton(std::string_view name) {
  return AnyZone(name, [](const TouchZone& z) { return z.held(); }) ||
         (S().keyboard && engine::Input::GetButton(name));
}

bool TouchInput::GetButtonDown(std::string_view name) {
  return AnyZone(name, [](const TouchZone& z) { return z.pressed(); }) ||
         (S().keyboard && engine::Input::GetButtonDown(name));
}

bool TouchInput::GetButtonUp(std::string_view name) {
  return AnyZone(name, [](const TouchZone& z) { return z.released(); }) ||
         (S().keyboard && engine::Input::GetButtonUp(name));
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
  if (sum == 0 && S().keyboard) return engine::Input::GetAxis(name);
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
