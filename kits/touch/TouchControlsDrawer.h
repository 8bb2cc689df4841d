#pragma once
// Draws every scene's on-screen touch controls through ui::Gui each frame:
// each visible zone as its rectangle and label (brighter while held), each
// visible stick as its base and a knob at the centre plus knobOffset.
// Hidden controls draw nothing. The kit stays free of ImGui: ui::Gui only.
#include "engine/core/Engine.h"

namespace kits {

class TouchControlsDrawer : public engine::EngineService {
 public:
  // Inside the interface pass (UiService, 200, opens it in BeforeGUI).
  int order() const override { return 210; }
  void BeforeGUI(engine::Scene& scene) override;
};

}  // namespace kits
