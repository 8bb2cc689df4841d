// The splash: the studio logo on a dark screen, then the intro.
#include "content/scenes/FlowScenes.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSwitch.h"
#include "game/core/SystemMemoryManager.h"

namespace content {
namespace {
struct SplashTuning {
  int seconds = 3;  // SceneSwitch.time
  engine::ui::Color background{0.06f, 0.07f, 0.1f, 1.f};
  engine::ui::Color logoBlock{0.95f, 0.62f, 0.15f, 1.f};
  const char* title = "CITYBOUND";
  const char* subtitle = "a city of heroes";
};
constexpr SplashTuning kSplash{};
}  // namespace

void BuildSplash(engine::Scene& s) {
  using namespace engine;
  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<render::Camera>();

  auto& canvas = ui_build::Canvas(s, "Canvas");
  ui_build::Panel(s, "Background", canvas, kSplash.background);
  // The logo: three towers of a skyline over the name.
  const float heights[] = {90, 140, 110};
  for (int i = 0; i < 3; ++i) {
    auto& tower = ui_build::Element(s, "LogoTower", canvas, {0.5f, 0.5f}, {-50.f + 50.f * i, 60 + heights[i] * 0.5f},
                                    {40, heights[i]});
    tower.AddComponent<ui::Image>().color = kSplash.logoBlock;
  }
  ui_build::Label(s, "Title", canvas, {0.5f, 0.5f}, {0, 0}, {700, 90}, kSplash.title, 72, ui::Colors::White);
  ui_build::Label(s, "Subtitle", canvas, {0.5f, 0.5f}, {0, -70}, {700, 40}, kSplash.subtitle, 26,
                  ui::Color(0.8f, 0.8f, 0.85f, 1.f));

  auto& flow = s.CreateObject("SceneSwitch");
  flow.AddComponent<SceneSwitch>().time = kSplash.seconds;
  // The first scene picks the graphics quality for the device.
  flow.AddComponent<SystemMemoryManager>();
}

}  // namespace content
