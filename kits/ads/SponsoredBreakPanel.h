#pragma once
// The sponsored break on screen: while AdsService::Current()->showing(), a
// full-screen dim panel titled "Sponsored break" with the seconds left and a
// "Skip" button that works once canSkip(). Drawn immediate-mode with
// ui::Gui; the button reads engine::Input itself (a click is a release of
// the left button inside it, pressed there too), so no canvas has to live
// in whichever scene is loaded when the break starts.
#include "engine/core/Engine.h"
#include "engine/ui/UiTypes.h"

namespace kits {

class SponsoredBreakPanel : public engine::EngineService {
 public:
  // Inside the interface pass (UiService, 200, opens it in BeforeGUI).
  int order() const override { return 210; }
  void BeforeGUI(engine::Scene& scene) override;

  // Where the Skip button sits on the current screen (pixels, top-left).
  static engine::ui::Rect SkipRect();

 private:
  bool pressedOnSkip_ = false;
};

}  // namespace kits
