/*
 * Draws the running break over the whole screen and turns a mouse click into a call to
 * AdsService::Skip. BeforeGUI reads the mouse first, then paints the dim box, the title, the
 * seconds left and the button, and only then acts on the click. A press on the button is
 * remembered in pressedOnSkip_ across frames until the release or the end of the break.
 */
#include "kits/ads/SponsoredBreakPanel.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"
#include "kits/ads/AdsService.h"

namespace kits {

using engine::ui::Color;
using engine::ui::Gui;
using engine::ui::Rect;
using engine::ui::Screen;
using engine::ui::TextAnchor;

Rect SponsoredBreakPanel::SkipRect() {
  const float w = 200, h = 60;
  // On a 1920 by 1080 screen the button spans 860 to 1060 across and 600 to 660 down, below the
  // seconds label, which ends at 550.
  return {(float(Screen::width()) - w) * 0.5f, float(Screen::height()) * 0.5f + 60, w, h};
}

void SponsoredBreakPanel::BeforeGUI(engine::Scene&) {
  AdsService* ads = AdsService::Current();
  if (!ads || !ads->showing()) {
    // A press left over from one break must not count towards a click in the next.
    pressedOnSkip_ = false;
    return;
  }
  const SponsoredBreak& b = ads->sponsoredBreak();
  const Rect skip = SkipRect();
  const engine::vec2 mouse = engine::Input::mousePosition();
  const bool over = skip.Contains(mouse);
  if (engine::Input::GetMouseButtonDown(0)) pressedOnSkip_ = over;
  bool skipped = false;
  if (engine::Input::GetMouseButtonUp(0)) {
    skipped = pressedOnSkip_ && over && b.canSkip();
    pressedOnSkip_ = false;
  }

  const float w = float(Screen::width()), h = float(Screen::height());
  Gui::Box({0, 0, w, h}, {0, 0, 0, 0.85f});
  Gui::Label({0, h * 0.5f - 120, w, 60}, "Sponsored break", 48.f, engine::ui::Colors::White, TextAnchor::MiddleCenter);
  const std::string left = std::to_string(b.secondsLeftShown()) + " s";
  Gui::Label({0, h * 0.5f - 40, w, 50}, left, 36.f, {0.85f, 0.85f, 0.85f, 1}, TextAnchor::MiddleCenter);
  const bool can = b.canSkip();
  const Color face = !can ? Color{0.3f, 0.3f, 0.3f, 1} : (over ? Color{0.35f, 0.6f, 1, 1} : Color{0.2f, 0.45f, 0.85f, 1});
  Gui::Box(skip, face);
  Gui::Frame(skip, {1, 1, 1, can ? 0.9f : 0.3f}, 2.f);
  Gui::Label(skip, "Skip", 28.f, can ? engine::ui::Colors::White : Color{0.6f, 0.6f, 0.6f, 1}, TextAnchor::MiddleCenter);

  // After drawing: Skip ends the break and its callbacks run next frame.
  if (skipped) ads->Skip();
}

}  // namespace kits
