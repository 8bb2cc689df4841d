#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"

namespace engine::ui {
namespace {

// The next button in a direction: ahead of the highlight, preferring what
// lies straight ahead over what is near but off to the side.
const FocusNavigator::Candidate* Toward(const std::vector<FocusNavigator::Candidate>& all, const Button* from,
                                        vec2 origin, vec2 dir) {
  const FocusNavigator::Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const auto& c : all) {
    if (c.button == from) continue;
    const vec2 d = c.rect.center() - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1.f) continue;
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    const float score = along + 2.f * across;
    if (score < bestScore) bestScore = score, best = &c;
  }
  return best;
}

}  // namespace

Button* FocusNavigator::Update(const std::vector<Candidate>& candidates) {
  if (Input::mouseDelta() != vec2(0.f) && Input::pointerMode() != PointerMode::Captured) focused_.reset();
  const Candidate* current = nullptr;
  for (const auto& c : candidates)
    if (focused_ && c.button == focused_.get()) current = &c;
  if (!current) focused_.reset();

  const std::pair<const char*, vec2> moves[] = {
      {"UiUp", {0, -1}}, {"UiDown", {0, 1}}, {"UiLeft", {-1, 0}}, {"UiRight", {1, 0}}};
  for (const auto& [action, dir] : moves) {
    if (!Input::GetButtonDown(action) || candidates.empty()) continue;
    const Candidate* next = nullptr;
    if (!current) {
      // The first move lights the button nearest the top-left corner.
      float best = std::numeric_limits<float>::max();
      for (const auto& c : candidates) {
        const float d = c.rect.y * 4.f + c.rect.x;
        if (d < best) best = d, next = &c;
      }
    } else {
      next = Toward(candidates, current->button, current->rect.center(), dir);
      if (!next) next = current;  // at the edge: stay
    }
    current = next;
    focused_ = next->button;
  }
  if (current) rect_ = current->rect;
  if (current && Input::GetButtonDown("Submit")) return current->button;
  return nullptr;
}

}  // namespace engine::ui
