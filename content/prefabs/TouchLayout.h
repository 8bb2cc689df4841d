#pragma once
// The on-screen touch controls every gameplay scene carries: which button
// sits at which zone index, and where the sticks are. The player control and
// the weapons address the controls by index (shoot group 0, 1, 8; fight
// group 2, 5, 6; exercise exit 10; move stick 0), so the order here is the
// contract; docs/touch-layout.md draws the map.
//
// Rectangles are laid out for a 1280x720 screen and scaled to ui::Screen
// when built. Outside the touch scheme the controller is built switched off
// with every control hidden, so nothing is drawn and the mouse never lands
// on a control.
namespace engine {
class Scene;
}
namespace kits {
class TouchController;
}

namespace content {

// Zone and stick indices of the layout.
namespace touch_layout {
inline constexpr int kFire = 0, kSwitchGun = 1, kToShoot = 2, kJump = 3, kRun = 4, kPunch = 5, kKick = 6,
                     kDance = 7, kToFight = 8, kNitro = 9, kExerciseExit = 10, kHandbrake = 11,
                     kRope = 12, kJumpToGround = 13, kMoveUp = 14, kAreaMagic = 15, kThrowMagic = 16;
inline constexpr int kMoveStick = 0, kLookStick = 1;
}  // namespace touch_layout

// Adds "Touch Controls" to the scene, in the start state of the scheme that
// scenes start in (kits::ControlManager::startMode) and of the current mode.
kits::TouchController& BuildTouchLayout(engine::Scene& s);

}  // namespace content
