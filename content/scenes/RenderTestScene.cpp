/*
 * Fills an empty scene with a fixed demo stage in one pass: fog, camera and sun first, then
 * ground, road and props, then the rope and particles, and the interface canvas last. Solid things
 * go through Prop, which gives a mesh a plain coloured material, and interface elements through
 * UiElementAt, which places them by distances from their parent's top-left corner. Positions are
 * written out by hand, so things that should touch agree only through their numbers. Once built,
 * the one piece of behaviour set up here is the demo button's click, which steps the slider.
 */
#include "content/scenes/RenderTestScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::render;

// pos places the mesh's own origin, so callers lift boxes, balls and cylinders by half their
// height. Meshes that carry their own colours, such as the person and the car, are given white
// here.
SceneObject& Prop(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, vec4 color, vec3 pos, float yaw = 0) {
  auto& o = s.CreateObject(name);
  o.transform().SetPosition(pos);
  o.transform().SetEulerAngles(vec3(0, yaw, 0));
  Material m;
  m.color = color;
  o.AddComponent<MeshRenderer>(std::move(mesh), m);
  return o;
}

engine::SceneObject& UiElementAt(Scene& s, const char* name, SceneObject& parent, vec2 topLeft, vec2 size) {
  auto& o = s.CreateObject(name, &parent.transform());
  auto& rt = o.AddComponent<ui::RectTransform>();
  // Anchored to the canvas's top-left corner, placed by its own top-left.
  rt.SetAnchor(vec2(0, 1));
  rt.pivot = vec2(0, 1);
  // Interface y grows upwards while topLeft counts downwards, hence the sign change: (12, 52)
  // becomes (12, -52).
  rt.anchoredPosition = vec2(topLeft.x, -topLeft.y);
  rt.sizeDelta = size;
  return o;
}

// The interface toolkit's demo: one of each element over the top left of
// the view, so a screenshot shows the world and the canvas together.
void BuildDemoCanvas(Scene& s) {
  auto& canvasObject = s.CreateObject("DemoCanvas");
  auto& canvas = canvasObject.AddComponent<ui::Canvas>();
  canvas.referenceResolution = vec2(1280, 720);

  // Children sit 12 in from the sides, so a full-width one is 300 - 2 * 12 = 276 wide.
  auto& panel = UiElementAt(s, "DemoPanel", canvasObject, vec2(16, 16), vec2(300, 232));
  panel.AddComponent<ui::Image>().color = ui::Color(0.05f, 0.07f, 0.1f, 0.7f);

  auto& label = UiElementAt(s, "DemoLabel", panel, vec2(12, 10), vec2(276, 32));
  auto& text = label.AddComponent<ui::Text>();
  text.text = "Render test";
  text.fontSize = 26;
  text.color = ui::Colors::White;

  auto& meter = UiElementAt(s, "DemoMeter", panel, vec2(12, 52), vec2(276, 28));
  auto& meterBack = meter.AddComponent<ui::Image>();
  meterBack.color = ui::Color(0.2f, 0.2f, 0.25f, 1.f);
  // The fill is as large as its track; the fill amount alone sets the visible length, 0.65 of 276
  // or about 179.
  auto& fill = UiElementAt(s, "DemoMeterFill", meter, vec2(0, 0), vec2(276, 28));
  auto& fillImage = fill.AddComponent<ui::Image>();
  fillImage.color = ui::Color(0.95f, 0.6f, 0.1f, 1.f);
  fillImage.fillMethod = ui::FillMethod::Horizontal;
  fillImage.SetFillAmount(0.65f);

  auto& ring = UiElementAt(s, "DemoRing", panel, vec2(232, 92), vec2(56, 56));
  auto& ringImage = ring.AddComponent<ui::Image>();
  ringImage.color = ui::Color(0.3f, 0.8f, 1.f, 1.f);
  ringImage.fillMethod = ui::FillMethod::Radial360;
  ringImage.SetFillAmount(0.7f);

  auto& buttonObject = UiElementAt(s, "DemoButton", panel, vec2(12, 96), vec2(200, 48));
  buttonObject.AddComponent<ui::Image>().color = ui::Color(0.2f, 0.45f, 0.85f, 1.f);
  auto& button = buttonObject.AddComponent<ui::Button>();
  auto& buttonLabel = UiElementAt(s, "DemoButtonLabel", buttonObject, vec2(0, 0), vec2(200, 48));
  auto& buttonText = buttonLabel.AddComponent<ui::Text>();
  buttonText.text = "Button";
  buttonText.fontSize = 24;
  buttonText.color = ui::Colors::White;
  buttonText.alignment = ui::TextAnchor::MiddleCenter;
  // The caption covers the whole button, so it stays out of raycasts and lets the pointer reach
  // the button's own image.
  buttonText.raycastTarget = false;

  auto& sliderObject = UiElementAt(s, "DemoSlider", panel, vec2(12, 168), vec2(276, 32));
  auto& slider = sliderObject.AddComponent<ui::Slider>();
  slider.SetValueWithoutNotify(0.4f);
  // A click moves the slider a step, so the demo answers the mouse.
  Ref<ui::Slider> sliderRef(&slider);
  // The handler outlives this function, so it keeps a Ref instead of the local reference and tests
  // it on each click; with the slider gone, a click does nothing. A click adds 0.1, and one made
  // at 1 or above starts again from 0.
  button.onClick = [sliderRef] {
    if (auto* sl = sliderRef.get()) sl->SetValue(sl->value() >= 1.f ? 0.f : sl->value() + 0.1f);
  };
}

}  // namespace

void BuildRenderTest(Scene& s) {
  Environment& env = s.System<RenderWorld>().environment;
  env.fog = FogMode::Linear;
  // Linear fog is absent up to 35 units, half thick at 97.5 and complete at 160.
  env.fogStart = 35, env.fogEnd = 160;

  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(vec3(-7, 5.5f, -13));
  cam.transform().LookAt(vec3(1, 1, 2));
  cam.AddComponent<Camera>().fieldOfView = 55;

  auto& sun = s.CreateObject("Sun");
  sun.transform().SetEulerAngles(vec3(42, 58, 0));
  auto& light = sun.AddComponent<Light>();
  light.shadowDistance = 50;

  // The ground: grass with a chequer so distance and fog read, and a road.
  auto& ground = s.CreateObject("Ground");
  Material grass;
  grass.color = vec4(0.45f, 0.62f, 0.36f, 1);
  grass.texture = Texture::Checker(64, 2, vec4(1), vec4(0.9f, 0.92f, 0.88f, 1));
  grass.textureScale = vec2(40);
  ground.AddComponent<MeshRenderer>(Mesh::Plane(vec2(400)), grass);
  // The slab is 0.04 thick and centred at 0.02, so its top lies just above the grass and the two
  // surfaces don't flicker. It covers x from 2 to 10.
  auto& road = Prop(s, "Road", Mesh::Box(vec3(8, 0.04f, 400)), vec4(0.28f, 0.28f, 0.3f, 1), vec3(6, 0.02f, 0));
  road.GetComponent<MeshRenderer>()->castShadows = false;
  // 41 marks run from z = -120 to 120. Their tops reach 0.055, just clear of the road's 0.04.
  for (int i = -20; i <= 20; ++i)
    Prop(s, "Road Mark", Mesh::Box(vec3(0.2f, 0.05f, 2.5f)), vec4(0.95f, 0.9f, 0.6f, 1), vec3(6, 0.03f, i * 6.f));

  // A row of coloured boxes.
  const vec4 colors[] = {{0.9f, 0.2f, 0.2f, 1}, {0.95f, 0.6f, 0.15f, 1}, {0.95f, 0.85f, 0.2f, 1},
                         {0.3f, 0.75f, 0.35f, 1}, {0.2f, 0.5f, 0.9f, 1},   {0.6f, 0.35f, 0.85f, 1}};
  for (int i = 0; i < 6; ++i) {
    // Heights climb from 1 to 2.75; centring each box at half its height keeps its foot on the
    // ground.
    float h = 1 + 0.35f * float(i);
    Prop(s, "Box", Mesh::Box(vec3(1.2f, h, 1.2f)), colors[i], vec3(-6 + i * 1.9f, h * 0.5f, 6));
  }

  // Buildings down the road give the fog something to eat.
  for (int i = 0; i < 12; ++i) {
    // The remainder steps through 0, 2, 4, 1, 3, giving heights 6, 12, 18, 9, 15. Heights repeat
    // after five buildings and facades after four, so no pairing comes back within these twelve.
    float h = 6 + float((i * 7) % 5) * 3.f;
    const vec4 facades[] = {{0.78f, 0.72f, 0.62f, 1}, {0.62f, 0.66f, 0.72f, 1}, {0.74f, 0.6f, 0.52f, 1}, {0.7f, 0.7f, 0.68f, 1}};
    vec4 c = facades[i % 4];
    // The near faces stand at x = 13, 3 units off the road's edge, and a depth of 8 at a spacing
    // of 11 leaves gaps of 3.
    Prop(s, "Building", Mesh::Box(vec3(7, h, 8)), c, vec3(16.5f, h * 0.5f, -10 + i * 11.f));
  }

  Prop(s, "Person", Mesh::Person(vec4(0.85f, 0.3f, 0.25f, 1)), vec4(1), vec3(-1.5f, 0, -2), 160);
  Prop(s, "Car", Mesh::Car(vec4(0.15f, 0.4f, 0.85f, 1)), vec4(1), vec3(4, 0, -1), 20);
  Prop(s, "Ramp", Mesh::Ramp(vec3(4, 1.2f, 6)), vec4(0.75f, 0.55f, 0.35f, 1), vec3(-8, 0, 0.5f), 90);
  Prop(s, "Ball", Mesh::Sphere(0.6f, 16), vec4(0.95f, 0.95f, 0.95f, 1), vec3(0.5f, 0.6f, 1.5f));
  Prop(s, "Barrel", Mesh::Cylinder(0.45f, 1.1f, 16), vec4(0.35f, 0.45f, 0.3f, 1), vec3(1.8f, 0.55f, -4));
  Prop(s, "Bollard", Mesh::Capsule(0.25f, 1.2f, 12), vec4(0.9f, 0.85f, 0.2f, 1), vec3(-3.5f, 0.6f, -4.5f));
  for (int i = 0; i < 5; ++i) Prop(s, "Tree", Mesh::Tree(), vec4(1), vec3(-12 + i * 3.2f, 0, 10.5f + float(i % 2) * 1.8f), i * 40.f);
  Prop(s, "Street Lamp", Mesh::StreetLamp(), vec4(1), vec3(1.5f, 0, -6), 90);

  // The rope: from the lamp's arm down to the person's hand.
  auto& rope = s.CreateObject("Rope");
  auto& line = rope.AddComponent<LineRenderer>();
  // Both ends are world positions matched by hand to the lamp and the person; move either prop and
  // these must move too.
  line.start = vec3(2.6f, 4.9f, -6);
  line.end = vec3(-1.2f, 1.3f, -2.1f);
  line.width = 0.06f;
  line.color = vec4(0.85f, 0.75f, 0.55f, 1);
  line.texture = Texture::Stripes(32, vec4(1), vec4(0.6f, 0.5f, 0.35f, 1));
  line.textureScale = 4;

  // A burning barrel: fire with smoke above it.
  auto& fire = s.CreateObject("Fire");
  // The barrel is 1.1 high, so the flames start just over its rim.
  fire.transform().SetPosition(vec3(1.8f, 1.15f, -4));
  fire.AddComponent<ParticleSystem>(ParticlePreset::Fire);
  auto& smoke = s.CreateObject("Smoke");
  smoke.transform().SetPosition(vec3(1.8f, 1.8f, -4));
  smoke.AddComponent<ParticleSystem>(ParticlePreset::Smoke);
  auto& coins = s.CreateObject("Coins");
  coins.transform().SetPosition(vec3(-1.5f, 1.0f, 4));
  auto& burst = coins.AddComponent<ParticleSystem>(ParticlePreset::CoinBurst);
  // Looping brings the burst round again every 1.2 seconds, so a late screenshot can still catch
  // it.
  burst.settings.loop = true, burst.settings.duration = 1.2f;

  BuildDemoCanvas(s);
}

}  // namespace content
