// The intro: a camera flight over the city the game is played in (the same
// generator and seed as the open world), a skip button (not on the very
// first run), and the loading panel whose bar leads into "GamePlay" when
// the flight ends or the player skips.
#include "content/city/CityBuild.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/scenes/FlowScenes.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLoader.h"
#include "game/core/SkipButtonControl.h"

namespace content {
namespace {

using engine::vec3;

// Flight keys place the camera over the city by fractions of its ground
// (x and z, 0..1) at a height in metres, looking at another such point, so
// the flight fits whatever size the generator makes.
struct FlightKey {
  float time;
  vec3 position;
  vec3 lookAt;
};

struct IntroTuning {
  // Outskirts, down over downtown's towers (90 m at most), along an avenue
  // and up over the far side.
  FlightKey flight[5] = {
      {0.f, {-0.05f, 140, -0.05f}, {0.5f, 0, 0.5f}},
      {3.f, {0.2f, 125, 0.15f}, {0.5f, 30, 0.5f}},
      {6.f, {0.42f, 115, 0.35f}, {0.7f, 20, 0.7f}},
      {9.f, {0.65f, 120, 0.6f}, {0.95f, 10, 0.8f}},
      {12.f, {0.9f, 160, 0.75f}, {0.45f, 0, 0.4f}},
  };
  float duration = 12.f;
  const char* skipCaption = "SKIP";
  engine::vec2 skipPosition{-110, -60};  // from the top-right corner
  engine::vec2 skipSize{160, 56};
  const char* loadingCaption = "LOADING...";
  engine::vec2 barSize{640, 26};
  engine::ui::Color barColor{0.95f, 0.62f, 0.15f, 1.f};
};
constexpr IntroTuning kIntro{};

vec3 OverCity(const CityLayout& city, vec3 k) {
  const Rect& g = city.ground;
  return {g.minX + k.x * g.Width(), k.y, g.minZ + k.z * g.Depth()};
}

}  // namespace

void BuildIntro(engine::Scene& s) {
  using namespace engine;
  using namespace engine::render;
  // The player's city, whole: its sun, sky and fog, props and all. Seen
  // only from the air, so the rooms inside stay as the city leaves them.
  const CityLayout city = GenerateCity(OpenWorldSeed());
  BuildCity(s, city);

  auto& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().fieldOfView = 60;

  auto& cutscene = s.CreateObject("Cutscene");
  auto& timeline = cutscene.AddComponent<Timeline>();
  Timeline::Track track;
  track.target = &cam;
  for (const FlightKey& k : kIntro.flight) {
    const vec3 at = OverCity(city, k.position);
    track.keys.push_back({k.time, at, Mathf::LookRotation(OverCity(city, k.lookAt) - at)});
  }
  timeline.tracks.push_back(std::move(track));
  timeline.duration = kIntro.duration;
  timeline.Evaluate(0.f);

  // --- interface ---------------------------------------------------------
  auto& canvas = ui_build::Canvas(s, "Canvas");
  auto& skip = ui_build::Button(s, "SkipButton", canvas, {1, 1}, kIntro.skipPosition, kIntro.skipSize,
                                kIntro.skipCaption);
  auto& panel = ui_build::Panel(s, "LoadingPanel", canvas, ui::Color(0.05f, 0.06f, 0.09f, 0.92f)).object();
  ui_build::Label(s, "LoadingText", panel, {0.5f, 0.5f}, {0, 40}, {800, 80}, kIntro.loadingCaption, 48,
                  ui::Colors::White);
  auto& bar = ui_build::FillBar(s, "LoadingBar", panel, {0.5f, 0.5f}, {0, -40}, kIntro.barSize, kIntro.barColor);
  panel.SetActive(false);

  // The skip path.
  auto& skipControl = s.CreateObject("SkipButtonControl").AddComponent<SkipButtonControl>();
  skipControl.skipButton = &skip.object();
  skipControl.loagingBar = &bar;
  skipControl.loadingPannel = &panel;
  skipControl.timeline = &timeline;
  skip.onClick = [c = Ref<SkipButtonControl>(skipControl)] {
    if (c) c->LoadScene();
  };

  // The flight's own end: its loader wakes (pausing the finished flight)
  // and starts the bar.
  auto& loaderObj = s.CreateObject("LevelLoader");
  auto& loader = loaderObj.AddComponent<LevelLoader>();
  loader.loagingBar = &bar;
  loader.loadingPannel = &panel;
  loader.timeline = &timeline;
  loader.SkipButton = &skip.object();
  loaderObj.SetActive(false);
  timeline.onFinished = [o = Ref<SceneObject>(loaderObj), l = Ref<LevelLoader>(loader)] {
    if (!o || !l) return;
    o->SetActive(true);
    l->LoadScene();
  };
}

}  // namespace content
