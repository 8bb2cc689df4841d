#pragma once
// The settings panel's desktop switches: pause when the window loses the
// focus, and fullscreen. A row of their own, so the panel's other rows
// (quality, sound, controls) are built apart from them.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// Two buttons, "btnPauseOnFocusLoss" and "btnFullscreen", centred on the
// box's row at y (from its top).
void AddDesktopToggles(engine::Scene& s, engine::SceneObject& box, float y);

}  // namespace content
