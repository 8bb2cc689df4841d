/*
 * Turns a two-row table into buttons on the given box, and gives each one a DesktopToggle that is
 * handed its setting, its label and the Text of the button's caption.
 */
#include "content/scenes/DesktopToggles.h"

#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/DesktopToggle.h"

namespace content {

void AddDesktopToggles(engine::Scene& s, engine::SceneObject& box, float y) {
  namespace ub = ui_build;
  struct Row {
    const char* name;
    const char* label;
    DesktopToggle::Setting setting;
    float x;
  };
  const Row rows[] = {
      {"btnPauseOnFocusLoss", "PAUSE WHEN AWAY", DesktopToggle::Setting::PauseOnFocusLoss, -200.f},
      {"btnFullscreen", "FULLSCREEN", DesktopToggle::Setting::Fullscreen, 200.f},
  };
  for (const Row& r : rows) {
    auto& button = ub::Button(s, r.name, box, {0.5f, 1}, {r.x, y}, {360, 56}, r.label);
    auto& toggle = button.object().AddComponent<DesktopToggle>();
    toggle.setting = r.setting;
    toggle.label = r.label;
    // The caption is found by name, so a button without a "Caption" child, or whose child has no
    // Text, still gets its toggle but keeps the font size it was built with.
    if (auto* caption = button.object().transform().Find("Caption")) {
      toggle.caption = caption->object().GetComponent<engine::ui::Text>();
      if (toggle.caption) toggle.caption->fontSize = 24;
    }
  }
}

}  // namespace content
