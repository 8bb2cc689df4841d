/*
 * Reads the active scheme's axes and buttons on each FixedUpdate into the driving inputs, and
 * wires the two on-screen buttons to the driving request. StopDriving zeroes the inputs and raises
 * a flag that makes FixedUpdate return early, so the zeros last until ResumeDriving.
 */
#include "kits/vehicles/ControlManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/SharedState.h"
#include "kits/touch/TouchInput.h"

namespace kits {

namespace {
ControlManager* gInstance = nullptr;
}

ControlManager* ControlManager::Instance() { return gInstance; }

void ControlManager::Awake() {
  // Copied once, so changing startMode later does not affect a manager that is already awake.
  controlMode = startMode;
  gInstance = this;
  if (getInButton)
    if (auto* b = getInButton->GetComponent<engine::ui::Button>()) b->onClick = [this] { RequestGetIn(); };
  if (getOutButton)
    if (auto* b = getOutButton->GetComponent<engine::ui::Button>()) b->onClick = [this] { RequestGetOut(); };
}

void ControlManager::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void ControlManager::StopDriving() {
  forwardInput = reverseInput = steerInput = 0.f;
  handbrakeInput = powerShiftInput = hornInput = false;
  stopped_ = true;
}

void ControlManager::FixedUpdate() {
  // Once the level is decided the inputs stay where the game put them.
  if (stopped_ || GlobalConstant::isGameOver || GlobalConstant::isGameSuccess) return;
  float throttle = 0.f;
  switch (controlMode) {
    case ControlMode::simple:
      throttle = engine::Input::GetAxis("Throttle");
      steerInput = engine::Input::GetAxis("Steer");
      handbrakeInput = engine::Input::GetButton("Handbrake");
      powerShiftInput = engine::Input::GetButton("PowerShift");
      hornInput = engine::Input::GetButton("Horn");
      break;
    case ControlMode::touch:
      throttle = TouchInput::GetAxis(kTouchThrottle);
      steerInput = TouchInput::GetAxis(kTouchSteer);
      handbrakeInput = TouchInput::GetButton(kTouchHandbrake);
      powerShiftInput = TouchInput::GetButton(kTouchPowerShift);
      // Touch mode reads no horn; clearing it drops a press left over from simple mode.
      hornInput = false;
      break;
    default:
      return;  // an unknown scheme keeps the last inputs
  }
  // One signed axis feeds both pedals, so they are never pressed together: a throttle of -0.4
  // gives forward 0 and reverse 0.4.
  forwardInput = std::clamp(throttle, 0.f, 1.f);
  reverseInput = std::clamp(-throttle, 0.f, 1.f);
  steerInput = std::clamp(steerInput, -1.f, 1.f);
}

}  // namespace kits
