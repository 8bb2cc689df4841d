/*
 * Formats the frame figures into four lines and stacks them over a translucent box through the
 * immediate-mode Gui, whose pass must already be open.
 */
#include "engine/ui/FrameStatsOverlay.h"

#include <cstdio>

#include "engine/render/FrameStats.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

void FrameStatsOverlay::BeforeGUI(Scene&) {
  using render::FrameStats;
  if (!FrameStats::overlayVisible()) return;
  constexpr float kWidth = 230, kLine = 20, kPad = 8;
  // On a 1280 px wide screen the box starts at 1280 - 230 - 10 = 1040 and is 2 * 8 + 4 * 20 = 96
  // px tall.
  const Rect area{float(Screen::width()) - kWidth - 10, 10, kWidth, kPad * 2 + kLine * 4};
  Gui::Box(area, {0, 0, 0, 0.6f});
  char lines[4][64];
  std::snprintf(lines[0], sizeof lines[0], "%.1f fps", FrameStats::fps());
  std::snprintf(lines[1], sizeof lines[1], "frame %.2f ms (last %.2f)", FrameStats::averageMs(), FrameStats::lastMs());
  std::snprintf(lines[2], sizeof lines[2], "worst %.2f ms", FrameStats::worstMs());
  std::snprintf(lines[3], sizeof lines[3], "%d draws, %d instances", FrameStats::drawCalls(), FrameStats::instances());
  // Rows advance by text height plus this spacing, not by kLine: four 16 px labels take 4 * 18 =
  // 72 of the 80 px inside.
  Gui::BeginVertical({area.x + kPad, area.y + kPad, area.width - 2 * kPad, area.height - 2 * kPad}, 2.f);
  // The worst frame turns the line amber past a 60 Hz budget.
  for (int i = 0; i < 4; ++i) {
    Color c = (i == 2 && FrameStats::worstMs() > 16.7f) ? Color{1, 0.75f, 0.2f, 1} : Colors::White;
    Gui::LayoutLabel(lines[i], 16.f, c);
  }
  Gui::EndVertical();
}

}  // namespace engine::ui
