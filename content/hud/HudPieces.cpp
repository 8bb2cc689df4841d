/*
 * Creates the HUD's objects in layers: Element makes a named object with its rectangle, and the
 * picture, label, button and overlay builders add their components and children to it. Buttons
 * share one click path, in which Bind's handler passes the name it receives to GameUI::btnClick,
 * so an object's name is part of its behaviour and not just a label. Overlays start switched off,
 * and CardOf finds the card that their content belongs on.
 */
#include "content/hud/HudPieces.h"

#include "content/hud/HudIcons.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/GameUI.h"

namespace content::hud {

using namespace engine;

SceneObject& Element(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 pivot, vec2 position,
                     vec2 size) {
  auto& o = s.CreateObject(name, &parent.transform());
  auto& rt = o.AddComponent<ui::RectTransform>();
  rt.SetAnchor(anchor);
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

ui::Image& Picture(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 pivot, vec2 position,
                   vec2 size, TexturePtr sprite, ui::Color tint) {
  auto& img = Element(s, name, parent, anchor, pivot, position, size).AddComponent<ui::Image>();
  img.sprite = std::move(sprite);
  img.color = tint;
  // Pictures lie on top of buttons as icons, so they must let clicks through to what is below.
  img.raycastTarget = false;
  return img;
}

ui::Text& Text(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 pivot, vec2 position,
               vec2 size, const std::string& text, float fontSize, ui::TextAnchor align) {
  auto& t = Element(s, name, parent, anchor, pivot, position, size).AddComponent<ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = kInk;
  t.alignment = align;
  t.outline = true;
  t.outlineColor = {0, 0, 0, 0.6f};
  t.raycastTarget = false;
  return t;
}

namespace {
void Bind(ui::Button& b, GameUI& hud) {
  // The handler holds a Ref by copy and tests it at each click, so a click after the GameUI is
  // gone does nothing.
  engine::Ref<GameUI> ref(hud);
  b.onClickName = [ref](const std::string& name) {
    if (ref) ref->btnClick(name);
  };
}
}  // namespace

ui::Button& IconButton(Scene& s, GameUI& hud, const char* name, SceneObject& parent, vec2 anchor, vec2 pivot,
                       vec2 position, float size, TexturePtr icon) {
  auto& o = Element(s, name, parent, anchor, pivot, position, {size, size});
  auto& back = o.AddComponent<ui::Image>();
  back.sprite = hud_icons::Card();
  back.color = {0.08f, 0.1f, 0.14f, 0.75f};
  auto& b = o.AddComponent<ui::Button>();
  Bind(b, hud);
  // The icon takes 70 percent of the button, 42 units on one of 60, leaving an even margin of card
  // around it.
  Picture(s, "Icon", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f}, std::move(icon));
  return b;
}

ui::Button& TextButton(Scene& s, GameUI& hud, const char* name, SceneObject& parent, vec2 anchor,
                       vec2 position, vec2 size, const std::string& caption, ui::Color colour) {
  auto& o = Element(s, name, parent, anchor, {0.5f, 0.5f}, position, size);
  auto& back = o.AddComponent<ui::Image>();
  back.sprite = hud_icons::Card();
  back.color = colour;
  auto& b = o.AddComponent<ui::Button>();
  Bind(b, hud);
  // The caption's size follows the button's height: a height of 100 gives a font size of 42.
  Text(s, "Caption", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, caption, size.y * 0.42f);
  return b;
}

SceneObject& Overlay(Scene& s, const char* name, SceneObject& parent, vec2 cardSize, const std::string& title,
                     ui::Color titleColour) {
  auto& o = s.CreateObject(name, &parent.transform());
  o.AddComponent<ui::RectTransform>().Stretch();
  // The dimmed screen takes every click: nothing of the play panel below
  // can be pressed while an overlay is open.
  o.AddComponent<ui::Image>().color = {0, 0, 0, 0.55f};
  auto& card = Element(s, "Card", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
  card.AddComponent<ui::Image>().color = kCardColour;
  // The title hangs 18 below the card's top edge and leaves 20 free at each side. Text sets the
  // standard ink colour, so the title's own colour has to be assigned afterwards.
  Text(s, "Title", card, {0.5f, 1}, {0.5f, 1}, {0, -18}, {cardSize.x - 40, 56}, title, 40).color =
      titleColour;
  o.SetActive(false);
  return o;
}

SceneObject& CardOf(SceneObject& overlay) {
  // Only direct children are searched, by the name Overlay gives its card, so renaming it there
  // breaks this lookup. Without a match the overlay itself is returned, and callers still get a
  // valid parent.
  for (Transform* t : overlay.transform().children())
    if (t->object().name() == "Card") return t->object();
  return overlay;
}

}  // namespace content::hud
