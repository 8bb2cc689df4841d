// The small scene-level components: quality by memory, the splash switch,
// the detached video object and the quit action.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Quality.h"
#include "game/core/ApplicationManager.h"
#include "game/core/SceneSwitch.h"
#include "game/core/StartVideoController.h"
#include "game/core/SystemMemoryManager.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// The tests load a scene around a small component, step frames or call it directly, and read the
// outcome from engine-wide or scene state. The memory hook and the quality level are static and
// outlive a scene, so TearDown puts both back before the base fixture's own teardown.
class SceneComponentsTest : public testing_support::SceneFixture {
 protected:
  void TearDown() override {
    SystemMemoryManager::memorySize = nullptr;
    Quality::SetLevel(2);
    SceneFixture::TearDown();
  }
};

TEST_F(SceneComponentsTest, QualityFollowsTheDeviceMemoryAtItsBoundaries) {
  struct Case {
    int megabytes;
    int level;
  };
  // As the rows have it, up to 1500 MB gives level 0, 1501 to 2048 gives level 1, and 2049 upwards
  // gives level 2.
  const Case cases[] = {{2048, 1}, {1500, 0}, {2049, 2}, {1501, 1}, {512, 0}, {0, 0}, {8192, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.megabytes);
    // Starts from a level other than the expected one, such as 1 when 0 is due, so a component
    // that did nothing would fail.
    Quality::SetLevel((c.level + 1) % Quality::kLevels);  // something else before
    // The hook holds its own copy of the number because it stays installed after this pass of the
    // loop.
    SystemMemoryManager::memorySize = [mb = c.megabytes] { return mb; };
    LoadScene([](Scene& s) { s.CreateObject("Memory").AddComponent<SystemMemoryManager>(); });
    Step(1);
    EXPECT_EQ(Quality::level(), c.level);
    EXPECT_EQ(Quality::current().shadows, Quality::ForLevel(c.level).shadows) << "the whole level applied";
    EXPECT_EQ(Quality::current().drawDistance, Quality::ForLevel(c.level).drawDistance);
  }
}

TEST_F(SceneComponentsTest, SplashSwitchOpensBuildPositionOneAfterItsTime) {
  engine().scenes().Register("IntroStandIn", 1, [](Scene& s) { s.CreateObject("Intro"); });
  for (int seconds : {0, 3}) {
    SCOPED_TRACE(seconds);
    LoadScene([&](Scene& s) { s.CreateObject("Switch").AddComponent<SceneSwitch>().time = seconds; });
    const std::string splash = scene().name();
    // With time 0 there is no moment at which the splash must still be up, so the check before the
    // switch is left out. With 3 it is made at 2.9 s, and the switch must have come by 3.1 s.
    if (seconds > 0) {
      StepSeconds(float(seconds) - 0.1f);
      EXPECT_EQ(scene().name(), splash);
    }
    StepSeconds(0.2f);
    EXPECT_EQ(scene().name(), "IntroStandIn");
  }
}

TEST_F(SceneComponentsTest, VideoObjectLeavesItsParentKeepingItsPlaceEachTimeItIsEnabled) {
  SceneObject *panel = nullptr, *video = nullptr;
  LoadScene([&](Scene& s) {
    panel = &s.CreateObject("MenuPanel");
    panel->transform().SetPosition({5, 1, 0});
    video = &s.CreateObject("Video", &panel->transform());
    video->transform().SetLocalPosition({1, 0, 2});
    video->AddComponent<StartVideoController>();
  });
  EXPECT_EQ(video->transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(video->transform().position(), vec3(6, 1, 2)), 0.f, 1e-5f);

  video->transform().SetParent(&panel->transform());
  // The detaching is tied to being enabled, so the object is switched off and on to bring it about
  // again.
  video->SetActive(false);
  video->SetActive(true);
  EXPECT_EQ(video->transform().parent(), nullptr) << "again on the next enable";
  EXPECT_NEAR(glm::distance(video->transform().position(), vec3(6, 1, 2)), 0.f, 1e-5f);
}

TEST_F(SceneComponentsTest, QuitEndsTheFrameLoop) {
  ApplicationManager* quit = nullptr;
  LoadScene([&](Scene& s) { quit = &s.CreateObject("App").AddComponent<ApplicationManager>(); });
  ASSERT_FALSE(engine().quitRequested());
  quit->Quit();
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
