/*
 * Works out once a frame, from the pause flag, the interface and the hero's state, which situation
 * the input answers to and whether the mouse is captured. A scene load drops the cached camera and
 * rope, and BeginFrame finds them again once a GameController exists. Both results go to Input,
 * and a change of capture also goes to the callback.
 */
#include "app/InputSituation.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiService.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/player/ControlScheme.h"
#include "game/player/PlayerCamera.h"
#include "game/rope/RopeThrowController.h"

namespace app {

void InputSituation::OnSceneLoaded(engine::Scene&) {
  camera_.reset();
  rope_.reset();
  searchIn_ = 0;
}

void InputSituation::BeginFrame() {
  // The hero and his camera are placed by the level's start, after the
  // load: look again now and then until they are there.
  if ((!camera_ || !rope_) && GameController::Instance && --searchIn_ <= 0) {
    engine::Scene& scene = GameController::Instance->scene();
    if (!camera_) camera_ = scene.FindObjectOfType<PlayerCamera>();
    if (!rope_) rope_ = scene.FindObjectOfType<RopeThrowController>();
    // While either object is missing the scene is searched only on every thirtieth frame, not on
    // each one.
    searchIn_ = 30;
  }
  namespace sit = engine::situation;
  const engine::ui::UiService* ui = engine::ui::UiService::Current();
  const bool uiWants = ui && ui->pointerWanted();
  const bool playing = GameController::Instance && !GlobalConstant::isPause;
  const char* situation = sit::kMenu;
  if (playing && !uiWants) {
    // The first match wins: a driver whose shoot controls are on still gets driving, not shooting.
    if (GlobalConstant::isOnVehicle)
      situation = sit::kDriving;
    else if (rope_ && rope_->onWall())
      situation = sit::kOnWall;
    else if (GlobalConstant::isShootControlOn)
      situation = sit::kShooting;
    else
      situation = sit::kOnFoot;
  }
  engine::Input::SetSituation(situation);

  // Mouse look is the player camera's, on foot, in the keyboard scheme.
  const bool looks = playing && !uiWants && camera_ && camera_->isActiveAndEnabled() &&
                     !GlobalConstant::isOnVehicle && ControlScheme::IsSimple();
  const bool captured = looks && engine::Input::focused() && !engine::Input::GetKey("Left Alt");
  engine::Input::SetPointerMode(captured ? engine::PointerMode::Captured : engine::PointerMode::Free);
  // Compared with the last frame's value, so the listener hears changes only.
  if (captured != captured_) {
    captured_ = captured;
    if (onCaptureChanged) onCaptureChanged(captured);
  }
}

}  // namespace app
