#pragma once
// The interface's engine service. Each frame, after the world is drawn:
//   BeforeGUI  lays out every active canvas, hands the pointer (read from
//              engine::Input) to buttons, sliders and scroll lists, and
//              paints the canvases into ImGui's background draw list;
//   OnGUI      components paint through ui::Gui into the foreground list;
//   AfterGUI   closes the ImGui frame and, when the renderer has said a GL
//              context is current, draws it with ImGui's OpenGL3 back end.
// Without a renderer (headless, tests) everything but the GL draw runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiTypes.h"

namespace engine::render {
class Texture;
}

namespace engine::ui {

class UiElement;
class Button;

class UiService : public EngineService {
 public:
  UiService();
  ~UiService() override;

  // After the renderer (100), which draws the world in BeforeGUI and
  // presents in EndFrame.
  int order() const override { return 200; }
  void BeforeGUI(Scene& scene) override;
  void AfterGUI(Scene& scene) override;

  // The seam with the renderer. Call with true once its GL context is
  // current: from then on AfterGUI draws into the bound framebuffer, before
  // the renderer presents. Call with false while the context is still
  // current, before destroying it: the GL objects are released then.
  void SetRenderingEnabled(bool enabled);
  bool renderingEnabled() const;

  // Wheel notches since the last frame (the window forwards its wheel
  // events); scrolls the list under the pointer.
  static void FeedScrollWheel(vec2 notches);

  // The top-most element under a screen point that takes the pointer, as
  // of the last layout; null over empty screen.
  UiElement* Raycast(vec2 screenPoint) const;
  // Whether the mouse is over an element that takes the pointer, so a
  // touch zone or the camera can leave that press to the interface.
  bool pointerOverElement() const;
  // Whether something on screen needs the mouse pointer (a PointerPanel
  // showed in the last layout, or the modal overlay): the pointer is then
  // freed from mouse look.
  bool pointerWanted() const;
  // The button the keyboard or pad highlight is on (FocusNavigator); null
  // when none is lit.
  Button* focusedButton() const;
  // Elements painted in the last frame.
  int paintedElements() const;
  // Vertices the immediate-mode pass (ui::Gui) produced in the last frame:
  // 0 when nothing called Gui, so tests can tell "drew nothing".
  int guiVertices() const;

  // A full-screen overlay drawn outside the canvases (the sponsored break)
  // that must own the pointer while it shows: while the query says true, no
  // canvas element is pressed, dragged, scrolled or clicked, and
  // pointerOverElement() is true so touch zones and cameras leave the
  // pointer alone too. A press begun before the overlay never clicks.
  void SetModalOverlay(std::function<bool()> showing);
  bool modalOverlayShowing() const;
  // The screen point a click on the named button lands on: the centre of
  // the visible, interactable Button on an object of that name that the
  // pointer would reach there (nothing on top of it), as of the last
  // layout. Input scripts click through it.
  std::optional<vec2> ButtonPoint(const std::string& name) const;

  // The seam that turns a picture made in code into a texture the back end
  // can draw: the renderer installs it with its context and removes it
  // (null) before the context goes.
  using SpriteUploader = std::function<TextureId(const std::shared_ptr<render::Texture>&)>;
  void SetSpriteUploader(SpriteUploader uploader);
  // The drawable texture for a sprite this frame; 0 when no frame is being
  // drawn or no renderer is there (the image then shows its colour).
  static TextureId SpriteTexture(const std::shared_ptr<render::Texture>& sprite);

  static UiService* Current();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
