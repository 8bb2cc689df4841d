// The start-up path through the real scenes: splash, intro, "GamePlay" on a
// fresh profile, the skip button on the next launch, and the loading scenes
// routing the chosen mode.
#include <gtest/gtest.h>

#include "content/SceneRegistry.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/OpenWorldScene.h"
#include "game/audio/SoundManger.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sequence/Timeline.h"
#include "engine/ui/Screen.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

class FlowScenesTest : public testing_support::UiFixture {
 protected:
  // The base fixture goes first, because the scenes are registered with its engine.
  void SetUp() override {
    UiFixture::SetUp();
    content::RegisterScenes(engine().scenes());
  }
  // Finds inactive objects too, which the tests rely on when they check that a button or panel is
  // hidden.
  SceneObject* Any(const char* name) { return testing_support::FindAnyObject(scene(), name); }
};

TEST_F(FlowScenesTest, FreshProfileRunsSplashIntroThenGamePlay) {
  // The order matters because scenes can also be loaded by position: a later test opens "Replay"
  // with LoadScene(2).
  const char* byPosition[] = {"Splash", "Intro", "Replay"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(engine().scenes().FindAt(i), nullptr);
    EXPECT_EQ(engine().scenes().FindAt(i)->name, byPosition[i]);
  }

  engine().scenes().LoadNow("Splash");
  // The change of scene is only bracketed: still the splash at 2.5 s, the intro by 3.5 s.
  StepSeconds(2.5f);
  EXPECT_EQ(scene().name(), "Splash");
  StepSeconds(1.f);
  ASSERT_EQ(scene().name(), "Intro");
  ASSERT_NE(Any("SkipButton"), nullptr);
  EXPECT_FALSE(Any("SkipButton")->activeSelf()) << "first run: no skip";
  EXPECT_FALSE(Any("LoadingPanel")->activeSelf());
  auto* timeline = scene().FindObjectOfType<Timeline>();
  ASSERT_NE(timeline, nullptr);
  EXPECT_TRUE(timeline->isPlaying());

  // The flight ends, the loading bar runs its 80 frames, "GamePlay" opens.
  StepSeconds(timeline->duration + 0.2f);
  // The end of the flight doesn't leave the scene; it brings up the loading panel, which has its
  // own 80 frames to run.
  ASSERT_EQ(scene().name(), "Intro");
  EXPECT_TRUE(Any("LoadingPanel")->activeSelf());
  // 80 frames at 60 a second, about 1.33 s.
  StepSeconds(80.f / 60.f);
  EXPECT_EQ(scene().name(), "GamePlay");
  // The first run has left its mark in the profile. The next test writes this same 1 to get the
  // skip button.
  EXPECT_EQ(Data::Instance.GetFirestTimeRun(), 1);
  EXPECT_EQ(GlobalConstant::Mode, 6) << "no mode was chosen, so the gameplay controller builds the open world";
  Step();
  ASSERT_TRUE(SoundManger::Instance);
  auto& music = *SoundManger::Instance->sourcePlaying;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip->name(), "S_Gameplay") << "the open world's music plays";
}

TEST_F(FlowScenesTest, LaterLaunchCanSkipTheIntro) {
  // Plays the part of an earlier launch, so the skip button is shown from the start.
  Data::Instance.SetFirstTimeRun(1);
  engine().scenes().LoadNow("Intro");
  Step(2);
  ASSERT_TRUE(Any("SkipButton")->activeSelf());
  ASSERT_TRUE(ClickButton("SkipButton"));
  // One click does three things: it hides the button, opens the loading panel and stops the
  // flight. The same 80 frames of loading then follow.
  EXPECT_FALSE(Any("SkipButton")->activeSelf());
  EXPECT_TRUE(Any("LoadingPanel")->activeSelf());
  EXPECT_FALSE(scene().FindObjectOfType<Timeline>()->isPlaying());
  StepSeconds(80.f / 60.f);
  EXPECT_EQ(scene().name(), "GamePlay");
}

// The cutscene shows the city the game is played in: the open world's own
// generator and seed, its streets, and every building where the layout
// puts it; the flight clears every roof.
TEST_F(FlowScenesTest, TheIntroFliesOverTheCityTheGameIsPlayedIn) {
  const uint64_t seed = 3;
  // The seed is global and must be set before the scene is built. It goes back to the default
  // straight after the load, so later tests get their usual city.
  content::SetOpenWorldSeed(seed);
  engine().scenes().LoadNow("Intro");
  content::SetOpenWorldSeed(content::kDefaultCitySeed);
  Step(1);
  const content::CityLayout city = content::GenerateCity(seed);
  std::vector<const SceneObject*> solids;
  int roads = 0;
  for (auto& o : scene().objects()) {
    roads += o->name() == "Road";
    if (o->name() == "Building") solids.push_back(o.get());
  }
  EXPECT_GT(roads, 0) << "streets, not plain blocks";
  int found = 0, shells = 0;
  // A building counts as found when a "Building" object stands within 0.1 of its centre in x and z
  // and shares its layer; height is not compared. The break keeps two matching objects from
  // counting one building twice, which could hide a missing one.
  for (const content::Building& b : city.buildings) {
    if (b.place >= 0) continue;  // the special places are hollowed shells of their own
    ++shells;
    const glm::vec3 at = b.footprint.Centre(0);
    for (const SceneObject* o : solids) {
      const glm::vec3 p = o->transform().position();
      if (std::abs(p.x - at.x) < 0.1f && std::abs(p.z - at.z) < 0.1f && o->layer() == b.layer) {
        ++found;
        break;
      }
    }
  }
  EXPECT_EQ(found, shells) << "every building of seed " << seed << "'s city, in its place";

  auto* timeline = scene().FindObjectOfType<Timeline>();
  ASSERT_NE(timeline, nullptr);
  const Transform& cam = scene().FindObjectOfType<engine::render::Camera>()->transform();
  // Evaluate puts the camera where it would be at time t, so the flight is sampled every quarter
  // second without running frames. Only buildings whose footprint holds the camera matter at each
  // sample, and the camera must be more than 10 above their height.
  for (float t = 0.f; t <= timeline->duration; t += 0.25f) {
    timeline->Evaluate(t);
    const glm::vec3 eye = cam.position();
    for (const content::Building& b : city.buildings)
      if (b.footprint.Contains(eye)) {
        EXPECT_GT(eye.y, b.height + 10.f) << "at " << t << " s";
      }
  }
}

TEST_F(FlowScenesTest, ReplayAndLoadingScenesOpenTheModeScene) {
  struct Case {
    const char* loader;
    int mode;
    const char* target;
  };
  // The same loader leads to different scenes by mode: "Replay" goes to "OpenWorld" for 6 and to
  // "OpenShooting" for 3, while "LoadingScene" with mode 5 ends in "Menu".
  const Case cases[] = {{"Replay", 6, "OpenWorld"}, {"Replay", 3, "OpenShooting"},
                        {"LoadingScene", 6, "OpenWorld"}, {"LoadingScene", 5, "Menu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loader << " mode " << c.mode);
    // Set before the loader opens, so the choice is there whenever the loader reads it.
    GlobalConstant::Mode = c.mode;
    // "Replay" is opened by its position and given a frame before its name is checked; the other
    // loader is opened by name at once.
    if (std::string(c.loader) == "Replay") engine().scenes().LoadScene(2), Step(1);
    else engine().scenes().LoadNow(c.loader);
    ASSERT_EQ(scene().name(), c.loader);
    StepSeconds(1.2f);
    EXPECT_EQ(scene().name(), c.target);
  }
}

TEST_F(FlowScenesTest, TheLoadingPictureFillsTheViewAtAnyWindowShape) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    // The window gets its shape before the scene loads, so whatever is fitted to the view on
    // loading sees the right size.
    ui::Screen::SetSize(w, h);
    GlobalConstant::Mode = GameMode::OpenWorld;
    engine().scenes().LoadNow("LoadingScene");
    Step();
    const render::Camera* view = render::Camera::main();
    SceneObject* picture = Any("Backdrop");
    ASSERT_TRUE(view && view->orthographic && picture);
    auto* quad = picture->GetComponent<render::MeshRenderer>();
    ASSERT_TRUE(quad && quad->mesh);
    vec3 lo, hi;
    quad->mesh->Bounds(lo, hi);
    // The quad lies in its local x and z, so its size on screen is the mesh bounds times the local
    // scale on those two axes.
    const vec3 scale = picture->transform().localScale();
    // orthographicSize is half the view's height. A size of 5 gives a height of 10, and at
    // 1280x720 a width of about 17.8.
    const float viewHeight = 2 * view->orthographicSize, viewWidth = viewHeight * float(w) / float(h);
    // Edge to edge across (a hair over, 2% of the picture), top to bottom
    // exactly.
    const float across = (hi.x - lo.x) * scale.x;
    // The picture may not fall short of the view at all. The allowance above it is 0.021 of the
    // unscaled mesh width, just over the 2% so that rounding fits in.
    EXPECT_GE(across, viewWidth);
    EXPECT_LE(across, viewWidth + 0.021f * (hi.x - lo.x));
    EXPECT_NEAR((hi.z - lo.z) * scale.z, viewHeight, 1e-3f);
  }
  // Screen is shared too; without this the tall 720x1280 window would carry over into later tests.
  ui::Screen::Reset();
}

TEST_F(FlowScenesTest, MenuBackdropHasItsCamera) {
  engine().scenes().LoadNow("Menu");
  Step(1);
  // Found by tag, not by name, so the menu's camera has to keep "MainCamera" and its backdrop at
  // least three objects tagged "building".
  SceneObject* cam = scene().FindWithTag("MainCamera");
  ASSERT_NE(cam, nullptr);
  EXPECT_GE(scene().FindGameObjectsWithTag("building").size(), 3u);
}

}  // namespace
