#pragma once
// Before each frame's input is applied: tells Input what the player is
// doing (on foot, shooting, driving, on a wall, in a menu), so the pad's
// buttons mean the right actions, and who owns the mouse pointer.
//
// The pointer is captured for mouse look while the hero is on foot in the
// keyboard scheme, and freed whenever the interface needs it (a panel,
// store, end panel or shop button marked as needing the pointer, the
// sponsored break), while Left Alt is held, and while the window has no
// focus. Headless runs keep the same state without a window, so scripts and
// replays see what a player would.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class PlayerCamera;
class RopeThrowController;

namespace app {

class InputSituation : public engine::EngineService {
 public:
  // Before the input service (-100), which applies the frame's presses.
  int order() const override { return -110; }
  void BeginFrame() override;
  void OnSceneLoaded(engine::Scene& scene) override;

  // Hears the pointer mode whenever it changes (the window captures or
  // frees the real mouse).
  std::function<void(bool captured)> onCaptureChanged;

 private:
  engine::Ref<PlayerCamera> camera_;
  engine::Ref<RopeThrowController> rope_;
  bool captured_ = false;
  int searchIn_ = 0;
};

}  // namespace app
