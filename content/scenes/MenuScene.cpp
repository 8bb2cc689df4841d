// "Menu": the main menu over its 3D backdrop - a showroom floor with a car
// and the hero in front of a few towers, the menu camera, the store's stage
// for the item previews, and every panel of the menu on one canvas.
#include "content/scenes/FlowScenes.h"
#include "content/scenes/MenuBuild.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/SoundRig.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/audio/SoundManger.h"
#include "game/economy/ObjectSelection.h"
#include "game/ui/MainMenu.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

// Sets up the menu scene in one pass from the fixed numbers in kMenu: sound, fog, camera and sun
// first, then the backdrop, then the canvas. Prop makes one visible object from a mesh, a colour
// and a pose, and BuildMenu hangs the result under Envo or Showroom. The order matters at the end:
// the sound manager must exist before the menu looks it up, and the panels must be built before
// the store is searched for and given that same sound manager.
struct Tower {
  vec3 position;
  vec3 size;
  vec4 colour;
};

struct MenuTuning {
  vec3 cameraPosition{0, 2.2f, -7.5f};
  vec3 cameraLookAt{0, 1.1f, 0};
  float fieldOfView = 50;
  vec4 floorColour{0.22f, 0.23f, 0.26f, 1};
  vec3 carPosition{1.6f, 0, 0};
  float carHeading = 215;
  vec4 carColour{0.85f, 0.15f, 0.12f, 1};
  vec3 heroPosition{-1.4f, 0, -0.5f};
  float heroHeading = 165;
  vec4 heroColour{0.2f, 0.35f, 0.8f, 1};
  // Each y is half the tower's height, 9 for a height of 18 and 14 for 28, so a box centred on its
  // position stands on the floor at y 0.
  Tower towers[5] = {
      {{-14, 9, 22}, {8, 18, 8}, {0.62f, 0.66f, 0.72f, 1}},
      {{-4, 14, 30}, {9, 28, 9}, {0.78f, 0.72f, 0.62f, 1}},
      {{7, 11, 25}, {7, 22, 7}, {0.7f, 0.7f, 0.68f, 1}},
      {{17, 7, 20}, {8, 14, 8}, {0.74f, 0.6f, 0.52f, 1}},
      {{26, 16, 34}, {10, 32, 10}, {0.6f, 0.62f, 0.7f, 1}},
  };
};
constexpr MenuTuning kMenu{};

engine::SceneObject& Prop(engine::Scene& s, const char* name, std::shared_ptr<engine::render::Mesh> mesh,
                          vec4 colour, vec3 pos, float yaw = 0) {
  auto& o = s.CreateObject(name);
  o.transform().SetPosition(pos);
  o.transform().SetEulerAngles(vec3(0, yaw, 0));
  engine::render::Material m;
  m.color = colour;
  o.AddComponent<engine::render::MeshRenderer>(std::move(mesh), m);
  return o;
}

}  // namespace

void BuildMenu(engine::Scene& s) {
  using namespace engine;
  using namespace engine::render;
  // The menu plays its music through the scene's sound manager.
  BuildSoundManager(s);
  Environment& env = s.System<RenderWorld>().environment;
  env.fog = FogMode::Linear;
  env.fogStart = 30, env.fogEnd = 120;

  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(kMenu.cameraPosition);
  cam.transform().LookAt(kMenu.cameraLookAt);
  cam.AddComponent<Camera>().fieldOfView = kMenu.fieldOfView;

  auto& sun = s.CreateObject("Sun");
  sun.transform().SetEulerAngles(vec3(40, 30, 0));
  sun.AddComponent<Light>().shadowDistance = 30;

  auto& envo = s.CreateObject("Envo");
  auto& floor = Prop(s, "Floor", Mesh::Plane(vec2(200)), kMenu.floorColour, vec3(0));
  floor.transform().SetParent(&envo.transform());
  // The showroom pair steps aside while the store shows its own previews.
  auto& showroom = s.CreateObject("Showroom", &envo.transform());
  // The car's paint goes into the mesh itself, so the material is left white; the hero below is
  // made the same way.
  Prop(s, "MenuCar", Mesh::Car(kMenu.carColour), vec4(1), kMenu.carPosition, kMenu.carHeading)
      .transform()
      .SetParent(&showroom.transform());
  Prop(s, "MenuHero", Mesh::Person(kMenu.heroColour), vec4(1), kMenu.heroPosition, kMenu.heroHeading)
      .transform()
      .SetParent(&showroom.transform());
  for (const Tower& t : kMenu.towers) {
    auto& o = Prop(s, "Building", Mesh::Box(t.size), t.colour, t.position);
    o.SetLayer(12);
    o.SetTag("building");
    o.transform().SetParent(&envo.transform());
  }
  // A root of its own, not a child of Envo, so switching Envo off does not take the previews with
  // it. It stays empty here; BuildStore places and fills it.
  auto& stage = s.CreateObject("StoreStage");

  // --- the menu ------------------------------------------------------------
  auto& canvas = ui_build::Canvas(s, "MenuCanvas");
  auto& menu = canvas.AddComponent<MainMenu>();
  menu.Envo = envo;
  menu.soundManager = s.FindObjectOfType<SoundManger>(true);
  menu_build::BuildMenuPanels(s, canvas, menu, stage);
  // BuildStore hands its panel back switched off, so the search passes true to count inactive
  // objects as well.
  if (auto* store = s.FindObjectOfType<ObjectSelection>(true)) {
    store->soundManager = menu.soundManager;
    // Just the car and the hero hang under this node. The floor and the towers are direct children
    // of Envo and stay in view when it is hidden.
    store->hideWhileOpen.emplace_back(showroom);
  }
}

}  // namespace content
