#pragma once
// Interface pieces the flow scenes share, built as an editor would lay
// them out: a canvas, full-screen panels, labels, buttons and a fill bar,
// and the ways back out of panels.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Image;
class Text;
class Button;
}  // namespace ui
}  // namespace engine

namespace content::ui_build {

engine::SceneObject& Canvas(engine::Scene& s, const char* name);
// An element of fixed size at one anchor point of its parent.
engine::SceneObject& Element(engine::Scene& s, const char* name, engine::SceneObject& parent, engine::vec2 anchor,
                             engine::vec2 position, engine::vec2 size);
// A plain image stretched over its whole parent.
engine::ui::Image& Panel(engine::Scene& s, const char* name, engine::SceneObject& parent, engine::ui::Color color);
engine::ui::Text& Label(engine::Scene& s, const char* name, engine::SceneObject& parent, engine::vec2 anchor,
                        engine::vec2 position, engine::vec2 size, const std::string& text, float fontSize,
                        engine::ui::Color color);
engine::ui::Button& Button(engine::Scene& s, const char* name, engine::SceneObject& parent, engine::vec2 anchor,
                           engine::vec2 position, engine::vec2 size, const std::string& caption);
// A horizontal bar: a dark track with a fill image on it, empty at first.
engine::ui::Image& FillBar(engine::Scene& s, const char* name, engine::SceneObject& parent, engine::vec2 anchor,
                           engine::vec2 position, engine::vec2 size, engine::ui::Color fill);
// The first object of that name at or below root, depth first, or null.
engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name);
// The panel's way back: Escape and the pad's B press the button of that
// name inside it while the panel is the top-most one showing. holds, when
// given, keeps the panel on top but going nowhere while it answers true.
void WayBack(engine::SceneObject& panel, const char* buttonName, std::function<bool()> holds = {});

}  // namespace content::ui_build
