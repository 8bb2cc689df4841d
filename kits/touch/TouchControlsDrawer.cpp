/*
 * Paints the controls of enabled controllers through Gui, using their state as it stands without
 * calling Refresh. Within a controller the sticks are painted after the zones, which matches the
 * press test, where a stick wins over a zone beneath it.
 */
#include "kits/touch/TouchControlsDrawer.h"

#include <algorithm>

#include "engine/ui/Gui.h"
#include "kits/touch/TouchController.h"
#include "kits/touch/TouchInput.h"

namespace kits {

namespace {
using engine::ui::Color;
using engine::ui::Gui;

engine::ui::Rect ToRect(const TouchRect& r) { return {r.x, r.y, r.width, r.height}; }

const Color kIdle{1, 1, 1, 0.18f};
const Color kHeld{1, 1, 1, 0.45f};
const Color kEdge{1, 1, 1, 0.6f};
const Color kKnob{1, 1, 1, 0.7f};
}  // namespace

void TouchControlsDrawer::BeforeGUI(engine::Scene&) {
  if (!Gui::available()) return;
  for (TouchController* c : TouchInput::Controllers()) {
    if (!c->isActiveAndEnabled()) continue;
    for (const TouchZone& z : c->zones) {
      if (!z.visible()) continue;
      const auto r = ToRect(z.rect);
      Gui::Box(r, z.held() ? kHeld : kIdle);
      Gui::Frame(r, kEdge, 2.f);
      // The text size follows the zone's height within limits: 60 pixels gives 21, while 20 would
      // give 7 and is raised to 12.
      if (!z.label.empty())
        Gui::OutlinedLabel(r, z.label, std::clamp(z.rect.height * 0.35f, 12.f, 28.f), engine::ui::Colors::White,
                           engine::ui::TextAnchor::MiddleCenter, {0, 0, 0, 0.8f});
    }
    for (const TouchStick& s : c->sticks) {
      if (!s.visible()) continue;
      const auto r = ToRect(s.rect);
      Gui::Box(r, s.held() ? kHeld : kIdle);
      Gui::Frame(r, kEdge, 2.f);
      // With the default travel of half the smaller side, the knob's centre can reach the base's
      // edge.
      const float knob = 0.25f * std::min(s.rect.width, s.rect.height);
      Gui::Circle(s.rect.center() + s.knobOffset(), knob, kKnob);
      if (!s.label.empty())
        Gui::Label({r.x, r.yMax() + 2, r.width, 20}, s.label, 16.f, engine::ui::Colors::White,
                   engine::ui::TextAnchor::UpperCenter);
    }
  }
}

}  // namespace kits
