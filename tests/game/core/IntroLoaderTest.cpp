// The intro's two loaders: the skip button hidden on the first run, and the
// per-frame loading bar that opens "GamePlay" at 80 % and marks the first
// run done.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/sequence/Timeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Data.h"
#include "game/core/LevelLoader.h"
#include "game/core/SkipButtonControl.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// Both loaders are wired to the same bar, panel, timeline and skip button, so one scene serves to
// test either of them. The pointers belong to the scene built last and must not be read once
// "GamePlay" has replaced it.
class IntroLoaderTest : public testing_support::UiFixture {
 protected:
  SceneObject* skip = nullptr;
  SceneObject* panel = nullptr;
  ui::Image* bar = nullptr;
  Timeline* timeline = nullptr;
  SkipButtonControl* skipControl = nullptr;
  LevelLoader* loader = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    // "GamePlay" is someone else's scene; a marker stands in for it.
    engine().scenes().Register("GamePlay", -1, [](Scene& s) { s.CreateObject("GamePlayMarker"); });
  }

  void Build() {
    LoadScene([&](Scene& s) {
      auto& canvas = MakeCanvas(s);
      skip = &MakeElement(s, "SkipButton", canvas, {1, 1}, {-100, -50}, {160, 50});
      panel = &MakeElement(s, "LoadingPanel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 200});
      bar = &MakeElement(s, "Bar", *panel, {0.5f, 0.5f}, {0, 0}, {500, 20}).AddComponent<ui::Image>();
      bar->SetFillAmount(0.f);
      panel->SetActive(false);
      auto& cut = s.CreateObject("Cutscene");
      timeline = &cut.AddComponent<Timeline>();
      timeline->duration = 30.f;
      skipControl = &s.CreateObject("Skip").AddComponent<SkipButtonControl>();
      skipControl->skipButton = skip;
      skipControl->loagingBar = bar;
      skipControl->loadingPannel = panel;
      skipControl->timeline = timeline;
      auto& loaderObj = s.CreateObject("Loader");
      loader = &loaderObj.AddComponent<LevelLoader>();
      loader->loagingBar = bar;
      loader->loadingPannel = panel;
      loader->timeline = timeline;
      loader->SkipButton = skip;
      // Kept inactive because enabling the level loader pauses the timeline, which would disturb
      // the tests that go through the skip control.
      loaderObj.SetActive(false);
    });
    // The skip button's visibility is settled in this frame from the saved first-run value, so a
    // test that wants another value must store it before calling Build.
    Step(1);  // Start runs
  }
};

TEST_F(IntroLoaderTest, SkipButtonHiddenOnFirstRunShownOnceGamePlayWasOpened) {
  Build();
  EXPECT_FALSE(skip->activeSelf()) << "the very first intro cannot be skipped";

  skipControl->LoadScene();
  // The bar gains a hundredth per frame, so from empty it reaches 0.8 and opens the scene on the
  // 80th.
  Step(80);
  ASSERT_EQ(scene().name(), "GamePlay");
  EXPECT_EQ(Data::Instance.GetFirestTimeRun(), 1);

  Build();  // the next launch's intro
  EXPECT_TRUE(skip->activeSelf());
}

TEST_F(IntroLoaderTest, BarFramesUntilTheLoadFromEmptyPartFilledAndFull) {
  struct Case {
    float startFill;
    int frames;  // frames after LoadScene up to and including the one that loads
  };
  // The frames are the distance to 0.8 in steps of 0.01: from 0.5 that is 30. A bar already at or
  // past 0.8 still takes one frame, because the check is made in the frame update and not in
  // LoadScene.
  const Case cases[] = {{0.f, 80}, {0.5f, 30}, {0.79f, 1}, {0.8f, 1}, {1.f, 1}};
  for (bool viaSkip : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (viaSkip ? "SkipButtonControl" : "LevelLoader") << " from " << c.startFill);
      // Each round ends with the first run marked done, so a new store is needed for the next one
      // to start from 0.
      engine::Prefs::UseMemory();
      Build();
      bar->SetFillAmount(c.startFill);
      if (viaSkip) {
        skipControl->LoadScene();
      } else {
        // The loader's object starts inactive in Build, so it is switched on before it is asked to
        // load.
        loader->object().SetActive(true);
        loader->LoadScene();
      }
      EXPECT_TRUE(panel->activeSelf());
      EXPECT_FALSE(skip->activeSelf());
      EXPECT_TRUE(viaSkip ? skipControl->loading() : loader->loading());
      if (c.frames > 1) {
        // Stops one frame short of the load, so that the single Step below pins the exact frame.
        // The assertion on the scene name also guards the bar, which would be gone if the scene
        // had already changed.
        Step(c.frames - 1);
        ASSERT_NE(scene().name(), "GamePlay") << "loaded early";
        EXPECT_LT(bar->fillAmount(), 0.8f);
        EXPECT_EQ(Data::Instance.GetFirestTimeRun(), 0) << "first run not done before the load";
      }
      Step(1);
      EXPECT_EQ(scene().name(), "GamePlay");
      EXPECT_EQ(Data::Instance.GetFirestTimeRun(), 1);
    }
  }
}

TEST_F(IntroLoaderTest, LoadingStopsTheCutscene) {
  Build();
  timeline->Play();
  ASSERT_TRUE(timeline->isPlaying());
  skipControl->LoadScene();
  EXPECT_FALSE(timeline->isPlaying()) << "skipping pauses the flight";

  // The first scene is already loading, so the level loader gets a new one. Here LoadScene is not
  // called at all: enabling the object is enough.
  Build();
  timeline->Play();
  loader->object().SetActive(true);
  EXPECT_FALSE(timeline->isPlaying()) << "the level loader pauses the flight whenever it is enabled";
}

TEST_F(IntroLoaderTest, EscapeSpaceAndEnterSkipWhereTheButtonShows) {
  // "W" is the control: it must do nothing even while the button shows. With the button hidden,
  // none of the keys may skip.
  for (const char* key : {"Escape", "Space", "Return", "Keypad Enter", "W"}) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << key << (shown ? ", button shown" : ", first run"));
      engine::Prefs::UseMemory();
      Data::Instance.SetFirstTimeRun(shown ? 1 : 0);
      Build();
      ASSERT_EQ(skip->activeSelf(), shown);
      timeline->Play();
      Input::FeedKey(key, true);
      Step(1);
      Input::FeedKey(key, false);
      const bool skips = shown && std::string(key) != "W";
      EXPECT_EQ(skipControl->loading(), skips);
      EXPECT_EQ(panel->activeSelf(), skips);
      EXPECT_EQ(timeline->isPlaying(), !skips);
      // Enough frames for a bar starting from empty to reach 0.8, so where nothing was skipped
      // this also shows that no load was quietly under way.
      Step(80);
      EXPECT_EQ(scene().name() == "GamePlay", skips);
    }
  }
}

}  // namespace
