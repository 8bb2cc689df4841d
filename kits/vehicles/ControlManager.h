#pragma once
// The scene's driving controls: which input scheme is active, the get-in and
// get-out buttons and the driving request they toggle, and the three driving
// inputs the player's vehicle follows. Every step it refreshes the inputs
// from the active scheme - keyboard axes in simple mode, the touch axes in
// touch mode - unless driving has been stopped (the level end) or the game
// is over, in which case the inputs stay where the game left them (zero).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/vehicles/ControlMode.h"

namespace engine {
class SceneObject;
}

namespace kits {

class ControlManager : public engine::Component {
 public:
  // The scheme scenes start in; the --touch flag sets touch. Read on Awake.
  static inline ControlMode startMode = ControlMode::simple;
  // The manager of the active scene, or null.
  static ControlManager* Instance();

  ControlMode controlMode = ControlMode::simple;
  // Shown by the game beside a vehicle's handle; pressing it sets the
  // driving request, the get-out button clears it. Either may be null; a
  // button with an engine::Button is wired on Awake.
  engine::Ref<engine::SceneObject> getInButton;
  engine::Ref<engine::SceneObject> getOutButton;
  bool drivingRequest = false;

  // The three driving inputs: 0 .. 1, 0 .. 1, -1 .. 1.
  float forwardInput = 0.f;
  float reverseInput = 0.f;
  float steerInput = 0.f;
  // Extras of the same refresh.
  bool handbrakeInput = false;
  bool powerShiftInput = false;
  bool hornInput = false;

  // Touch axis and button names read in touch mode.
  static constexpr const char* kTouchSteer = "Horizontal";
  static constexpr const char* kTouchThrottle = "Vertical";
  static constexpr const char* kTouchHandbrake = "Handbrake";
  static constexpr const char* kTouchPowerShift = "Nitro";

  void RequestGetIn() { drivingRequest = true; }
  void RequestGetOut() { drivingRequest = false; }
  // Zeroes the inputs and keeps them there until ResumeDriving.
  void StopDriving();
  void ResumeDriving() { stopped_ = false; }
  bool isStopped() const { return stopped_; }

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  bool stopped_ = false;
};

}  // namespace kits
