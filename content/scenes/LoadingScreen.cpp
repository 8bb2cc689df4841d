#include "content/scenes/LoadingScreen.h"

#include <cmath>
#include <memory>

#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScene.h"
#include "game/ui/SpriteResize.h"

namespace content {
namespace {

using namespace engine;

struct BackdropLook {
  int width = 320, height = 180;  // pixels of the picture
  vec2 size{16, 9};               // its quad, metres at scale 1
  float viewHalfHeight = 5;       // the camera's orthographic size
  vec4 skyTop{0.05f, 0.07f, 0.16f, 1};
  vec4 skyLow{0.85f, 0.45f, 0.2f, 1};
  vec4 tower{0.07f, 0.08f, 0.12f, 1};
  vec4 window{1.f, 0.8f, 0.4f, 1};
};
constexpr BackdropLook kBackdrop{};

// The city at dusk: a sky fading to the sunset, a row of towers with lit
// windows. y counts from the top of the picture, as the quad shows it.
std::shared_ptr<render::Texture> Skyline() {
  const int w = kBackdrop.width, h = kBackdrop.height;
  auto t = std::make_shared<render::Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y, glm::mix(kBackdrop.skyTop, kBackdrop.skyLow, std::pow(float(y) / float(h - 1), 2.f)));
  int x = 0;
  for (int i = 0; x < w; ++i) {
    const int towerWidth = 18 + (i * 37) % 23;
    const int top = h - (40 + (i * 53) % 90);
    for (int tx = x; tx < std::min(w, x + towerWidth); ++tx)
      for (int y = top; y < h; ++y) {
        const int across = tx - x, down = y - top;
        const bool lit = across % 5 >= 2 && down % 7 >= 3 && across < towerWidth - 2 && y < h - 4 &&
                         (across / 5 + down / 7 + i) % 3 != 0;
        t->SetPixel(tx, y, lit ? kBackdrop.window : kBackdrop.tower);
      }
    x += towerWidth + 3 + (i * 11) % 7;
  }
  // The street along the foot, which the wrap of the texture shows faintly
  // along the top edge too: as dark as the sky up there.
  for (int y = h - 3; y < h; ++y)
    for (int sx = 0; sx < w; ++sx) t->SetPixel(sx, y, kBackdrop.skyTop);
  return t;
}

}  // namespace

void BuildLoadingScreen(Scene& s, const char* caption) {
  // An orthographic camera looking at a picture of the city that fills its
  // view at any window shape (SpriteResize); the interface lies over it.
  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(vec3(0, 0, -10));
  auto& camera = cam.AddComponent<render::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kBackdrop.viewHalfHeight;
  camera.clear = render::ClearMode::SolidColor;
  camera.backgroundColor = kBackdrop.skyTop;

  auto& backdrop = s.CreateObject("Backdrop");
  // The plane lies flat; turned up to face the camera, its far edge is the
  // picture's top.
  backdrop.transform().SetEulerAngles(vec3(-90, 0, 0));
  auto& picture = backdrop.AddComponent<render::MeshRenderer>();
  picture.mesh = render::Mesh::Plane(kBackdrop.size);
  picture.material.texture = Skyline();
  picture.material.unlit = true;
  backdrop.AddComponent<SpriteResize>();

  auto& canvas = ui_build::Canvas(s, "Canvas");
  // Dims the picture under the caption.
  ui_build::Panel(s, "LoadingPanel", canvas, ui::Color(0.02f, 0.03f, 0.06f, 0.45f));
  ui_build::Label(s, "LoadingText", canvas, {0.5f, 0.5f}, {0, 0}, {800, 80}, caption, 48, ui::Colors::White);
  // The bar is decoration: the load's progress is not watched.
  ui_build::FillBar(s, "LoadingBar", canvas, {0.5f, 0.3f}, {0, 0}, {600, 24}, ui::Color(0.95f, 0.62f, 0.15f, 1.f))
      .SetFillAmount(1.f);

  s.CreateObject("LoadingScene").AddComponent<LoadingScene>();
}

}  // namespace content
