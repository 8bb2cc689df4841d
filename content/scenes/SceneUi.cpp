/*
 * Builds interface objects in code and hands back the component a caller is likely to change next:
 * the image, text or button, or the object itself for Canvas and Element. Label, Button and
 * FillBar start from Element, which fixes size and place, while Panel stretches to its parent.
 * FindByName and WayBack work on a finished tree, so WayBack must be called after the panel's
 * button has been created.
 */
#include "content/scenes/SceneUi.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui_build {

using namespace engine;

SceneObject& Canvas(Scene& s, const char* name) {
  auto& o = s.CreateObject(name);
  o.AddComponent<engine::ui::Canvas>();
  return o;
}

SceneObject& Element(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 position, vec2 size) {
  auto& o = s.CreateObject(name, &parent.transform());
  auto& rt = o.AddComponent<ui::RectTransform>();
  rt.SetAnchor(anchor);
  // An offset from the anchor point, not from a corner: with anchor (0.5, 0.5), a position of (0,
  // 0) means the parent's middle.
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

ui::Image& Panel(Scene& s, const char* name, SceneObject& parent, ui::Color color) {
  auto& o = s.CreateObject(name, &parent.transform());
  o.AddComponent<ui::RectTransform>().Stretch();
  auto& img = o.AddComponent<ui::Image>();
  img.color = color;
  return img;
}

ui::Text& Label(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 position, vec2 size,
                const std::string& text, float fontSize, ui::Color color) {
  auto& t = Element(s, name, parent, anchor, position, size).AddComponent<ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = ui::TextAnchor::MiddleCenter;
  // Text takes no pointer hits, so a caption laid over a button doesn't get between the pointer
  // and the button.
  t.raycastTarget = false;
  return t;
}

ui::Button& Button(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 position, vec2 size,
                   const std::string& caption) {
  auto& o = Element(s, name, parent, anchor, position, size);
  o.AddComponent<ui::Image>().color = ui::Color(0.1f, 0.1f, 0.12f, 0.75f);
  auto& b = o.AddComponent<ui::Button>();
  // The caption fills the button and its font is half the button's height: 24 for a button 48
  // high.
  Label(s, "Caption", o, {0.5f, 0.5f}, {0, 0}, size, caption, size.y * 0.5f, ui::Colors::White);
  return b;
}

ui::Image& FillBar(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 position, vec2 size,
                   ui::Color fill) {
  auto& track = Element(s, name, parent, anchor, position, size);
  track.AddComponent<ui::Image>().color = ui::Color(0.15f, 0.15f, 0.18f, 1.f);
  auto& fillObj = s.CreateObject("Fill", &track.transform());
  // The fill always spans the whole track; callers show progress through the fill amount of the
  // returned image, not by resizing it.
  fillObj.AddComponent<ui::RectTransform>().Stretch();
  auto& img = fillObj.AddComponent<ui::Image>();
  img.color = fill;
  img.fillMethod = ui::FillMethod::Horizontal;
  img.SetFillAmount(0.f);
  return img;
}

// Where names repeat, child order decides, and a whole branch is searched before the next sibling.
// Whether an object is active isn't checked.
SceneObject* FindByName(SceneObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Transform* c : root.transform().children())
    if (SceneObject* found = FindByName(c->object(), name)) return found;
  return nullptr;
}

void WayBack(engine::SceneObject& panel, const char* buttonName, std::function<bool()> holds) {
  SceneObject* named = FindByName(panel, buttonName);
  engine::ui::Button* button = named ? named->GetComponent<engine::ui::Button>() : nullptr;
  // A missing object and an object without a Button end alike: a warning, and no BackAction on the
  // panel.
  if (!button) {
    engine::Log::Warning("ui: ", panel.name(), " has no button ", buttonName, " to go back with");
    return;
  }
  auto& back = panel.AddComponent<engine::ui::BackAction>();
  back.button = *button;
  back.holds = std::move(holds);
}

}  // namespace content::ui_build
