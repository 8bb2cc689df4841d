#include "game/ui/GuideKeys.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/player/ControlScheme.h"
#include "kits/touch/TouchController.h"
#include "kits/touch/TouchInput.h"

namespace {

struct Fixed {
  std::string_view control, keyboard, touch;
};

// Controls that are not one virtual button: the keyboard scheme reads these
// keys and axes directly, the touch scheme has sticks and the canvas's
// get-in button for them.
constexpr Fixed kFixed[] = {
    {"Move", "W A S D", "the Move stick"},
    {"Look", "the mouse", "the Look stick"},
    {"GetIn", "F", "the GET IN button"},
    {"Continue", "Return", "the CONTINUE button"},
};

std::string TouchLabel(std::string_view control) {
  // The scene's controls, shown or not: a dialogue hides them while it
  // names their buttons.
  std::vector<const kits::TouchController*> controls;
  if (engine::Engine* engine = engine::Engine::Current())
    for (const kits::TouchController* c : engine->scene().FindObjectsOfType<kits::TouchController>(true))
      controls.push_back(c);
  for (const kits::TouchController* c : kits::TouchInput::Controllers()) controls.push_back(c);
  for (const kits::TouchController* c : controls)
    for (const kits::TouchZone& z : c->zones)
      if (z.buttonName == control && !z.label.empty()) return "the " + z.label + " button";
  return "the " + std::string(control) + " button";
}

// Whether text put at the end of `out` begins a sentence: nothing but
// spaces and line breaks since the start or since a full stop.
bool AtSentenceStart(const std::string& out) {
  for (size_t i = out.size(); i-- > 0;) {
    const char c = out[i];
    if (c == ' ' || c == '\n') continue;
    return c == '.' || c == '!' || c == '?';
  }
  return true;
}

}  // namespace

std::string GuideKeys::Name(std::string_view control) {
  const bool touch = ControlScheme::IsTouch();
  for (const Fixed& f : kFixed)
    if (f.control == control) return std::string(touch ? f.touch : f.keyboard);
  if (touch) return TouchLabel(control);
  const std::vector<std::string> keys = engine::Input::ButtonKeys(control);
  for (const std::string& k : keys)
    if (k.rfind("Mouse ", 0) != 0) return k;
  return std::string(control);
}

std::string GuideKeys::Fill(std::string_view line) {
  std::string out;
  size_t at = 0;
  while (at < line.size()) {
    const size_t open = line.find('{', at);
    const size_t close = open == std::string_view::npos ? open : line.find('}', open);
    if (close == std::string_view::npos) {
      out.append(line.substr(at));
      break;
    }
    out.append(line.substr(at, open - at));
    std::string name = Name(line.substr(open + 1, close - open - 1));
    // "the Pause button pauses." opening a sentence reads as a typo.
    if (!name.empty() && AtSentenceStart(out) && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
    out.append(name);
    at = close + 1;
  }
  return out;
}
