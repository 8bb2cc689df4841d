#include "engine/input/GamepadSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/DefaultActions.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct ButtonMap {
  SDL_GameControllerButton button;
  const char* control;
};

// The pad presses its own controls, as keys named "Pad A" and so on; which
// action a control means in which situation is the action table's business,
// so a player can rebind the pad like the keyboard.
const ButtonMap kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "Pad A"},
    {SDL_CONTROLLER_BUTTON_B, "Pad B"},
    {SDL_CONTROLLER_BUTTON_X, "Pad X"},
    {SDL_CONTROLLER_BUTTON_Y, "Pad Y"},
    {SDL_CONTROLLER_BUTTON_BACK, "Pad Back"},
    {SDL_CONTROLLER_BUTTON_START, "Pad Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Pad LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Pad RB"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Pad L3"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Pad R3"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Pad Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Pad Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Pad Right"},
};

struct AxisMap {
  SDL_GameControllerAxis axis;
  const char* name;
  float scale;
};

const AxisMap kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "Horizontal", 1.f},
    {SDL_CONTROLLER_AXIS_LEFTY, "Vertical", -1.f},  // SDL's y points down
    {SDL_CONTROLLER_AXIS_LEFTX, "Steer", 1.f},
    {SDL_CONTROLLER_AXIS_RIGHTX, "Mouse X", GamepadSource::kLookScale},
    {SDL_CONTROLLER_AXIS_RIGHTY, "Mouse Y", -GamepadSource::kLookScale},
};

// A trigger or a stick pushed this far counts as a pressed control.
constexpr float kPressAt = 0.5f;

float Stick(Sint16 raw) {
  float v = float(raw) / 32767.f;
  if (v < -1.f) v = -1.f;
  if (std::fabs(v) < GamepadSource::kDeadZone) return 0.f;
  // Rescale past the dead zone so a light push starts from 0, not 0.2.
  return (v - std::copysign(GamepadSource::kDeadZone, v)) / (1.f - GamepadSource::kDeadZone);
}

float Trigger(Sint16 raw) { return raw <= 0 ? 0.f : std::min(1.f, float(raw) / 32767.f); }

}  // namespace

struct GamepadSource::Impl {
  bool up = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  std::map<std::string, bool> buttons;  // what we last fed
  std::map<std::string, float> axes;
};

GamepadSource::GamepadSource() : impl_(std::make_unique<Impl>()) {
  // Only the controller subsystem: no video, so this is safe headless.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    impl_->up = true;
  else
    Log::Info("gamepads unavailable: ", SDL_GetError());
}

GamepadSource::~GamepadSource() {
  for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
  if (impl_->up) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadSource::available() const { return impl_->up; }
int GamepadSource::connected() const { return int(impl_->pads.size()); }

void GamepadSource::Poll(float) {
  Impl& m = *impl_;
  if (!m.up) return;
  SDL_GameControllerUpdate();
  // Open newly plugged controllers, drop the ones that went away. Polling the
  // device list keeps this independent of who owns the SDL event queue.
  for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (m.pads.count(id)) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
      m.pads[id] = pad;
      Log::Info("gamepad connected: ", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed");
    }
  }
  for (auto it = m.pads.begin(); it != m.pads.end();) {
    if (!SDL_GameControllerGetAttached(it->second)) {
      SDL_GameControllerClose(it->second);
      it = m.pads.erase(it);
    } else {
      ++it;
    }
  }

  std::map<std::string, bool> buttons;
  std::map<std::string, float> axes;
  for (const std::string& c : PadControlNames()) buttons[c] = false;
  for (const auto& a : kAxes) axes[a.name] = 0.f;
  axes["Throttle"] = 0.f;
  for (auto& [id, pad] : m.pads) {
    for (const auto& b : kButtons)
      if (SDL_GameControllerGetButton(pad, b.button)) buttons[b.control] = true;
    for (const auto& a : kAxes) {
      float v = Stick(SDL_GameControllerGetAxis(pad, a.axis)) * a.scale;
      if (std::fabs(v) > std::fabs(axes[a.name])) axes[a.name] = v;
    }
    const float rt = Trigger(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    const float lt = Trigger(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    if (rt >= kPressAt) buttons["Pad RT"] = true;
    if (lt >= kPressAt) buttons["Pad LT"] = true;
    // The triggers are a car's pedals: analog throttle, right minus left.
    if (std::fabs(rt - lt) > std::fabs(axes["Throttle"])) axes["Throttle"] = rt - lt;
    const float lx = Stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    const float ly = Stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    if (lx <= -kPressAt) buttons["Pad LS Left"] = true;
    if (lx >= kPressAt) buttons["Pad LS Right"] = true;
    if (ly <= -kPressAt) buttons["Pad LS Up"] = true;
    if (ly >= kPressAt) buttons["Pad LS Down"] = true;
  }
  // Feed edges and changes only, so a resting pad never overrides a script
  // or the keyboard.
  for (auto& [name, down] : buttons)
    if (m.buttons[name] != down) Input::FeedKey(name, down);
  for (auto& [name, v] : axes)
    if (m.axes[name] != v) Input::FeedAxis(name, v);
  m.buttons = std::move(buttons);
  m.axes = std::move(axes);
}

}  // namespace engine
