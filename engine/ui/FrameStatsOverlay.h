#pragma once
// The F3 frame-time overlay: the renderer records engine::render::FrameStats
// and toggles it; this service draws the figures through ui::Gui in the top
// right corner while FrameStats::overlayVisible().
#include "engine/core/Engine.h"

namespace engine::ui {

class FrameStatsOverlay : public EngineService {
 public:
  // Inside the interface pass: after UiService (200) opened it in BeforeGUI.
  int order() const override { return 210; }
  void BeforeGUI(Scene& scene) override;
};

}  // namespace engine::ui
