#pragma once
// Small builders the HUD's panels share: pictures, labels, icon and text
// buttons bound to GameUI's button table, dimmed overlays with a card.
#include <memory>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Scene;
class SceneObject;
namespace render {
class Texture;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class GameUI;

namespace content::hud {

using engine::vec2;
using TexturePtr = std::shared_ptr<engine::render::Texture>;

inline constexpr engine::ui::Color kInk{0.96f, 0.97f, 1.f, 1};
inline constexpr engine::ui::Color kCardColour{0.08f, 0.1f, 0.14f, 0.92f};
inline constexpr engine::ui::Color kButtonColour{0.16f, 0.42f, 0.78f, 1};
inline constexpr engine::ui::Color kAccent{1.f, 0.78f, 0.2f, 1};

engine::SceneObject& Element(engine::Scene& s, const char* name, engine::SceneObject& parent, vec2 anchor,
                             vec2 pivot, vec2 position, vec2 size);
engine::ui::Image& Picture(engine::Scene& s, const char* name, engine::SceneObject& parent, vec2 anchor,
                           vec2 pivot, vec2 position, vec2 size, TexturePtr sprite,
                           engine::ui::Color tint = engine::ui::Colors::White);
engine::ui::Text& Text(engine::Scene& s, const char* name, engine::SceneObject& parent, vec2 anchor,
                       vec2 pivot, vec2 position, vec2 size, const std::string& text, float fontSize,
                       engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A round-cornered button with an icon, calling hud.btnClick(name).
engine::ui::Button& IconButton(engine::Scene& s, GameUI& hud, const char* name, engine::SceneObject& parent,
                               vec2 anchor, vec2 pivot, vec2 position, float size, TexturePtr icon);
// A wide button with a caption, calling hud.btnClick(name).
engine::ui::Button& TextButton(engine::Scene& s, GameUI& hud, const char* name, engine::SceneObject& parent,
                               vec2 anchor, vec2 position, vec2 size, const std::string& caption,
                               engine::ui::Color colour = kButtonColour);
// A full-screen dimmed panel that takes every click, with a centred card of
// the given size under it; returns the panel (the card is its child "Card").
engine::SceneObject& Overlay(engine::Scene& s, const char* name, engine::SceneObject& parent, vec2 cardSize,
                             const std::string& title, engine::ui::Color titleColour = kInk);
engine::SceneObject& CardOf(engine::SceneObject& overlay);

}  // namespace content::hud
