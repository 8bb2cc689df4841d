#include "content/scenes/LoadingScreen.h"

#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScene.h"

namespace content {

void BuildLoadingScreen(engine::Scene& s, const char* caption) {
  using namespace engine;
  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<render::Camera>();

  auto& canvas = ui_build::Canvas(s, "Canvas");
  ui_build::Panel(s, "LoadingPanel", canvas, ui::Color(0.05f, 0.06f, 0.09f, 1.f));
  ui_build::Label(s, "LoadingText", canvas, {0.5f, 0.5f}, {0, 0}, {800, 80}, caption, 48, ui::Colors::White);
  // The bar is decoration: the load's progress is not watched.
  ui_build::FillBar(s, "LoadingBar", canvas, {0.5f, 0.3f}, {0, 0}, {600, 24}, ui::Color(0.95f, 0.62f, 0.15f, 1.f))
      .SetFillAmount(1.f);

  s.CreateObject("LoadingScene").AddComponent<LoadingScene>();
}

}  // namespace content
