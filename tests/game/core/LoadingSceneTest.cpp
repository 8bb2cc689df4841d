// The loading screen turns the shared mode into its scene a second after
// it starts; modes without a scene go back to the menu, with a log line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GlobalConstant.h"
#include "game/core/LoadingScene.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Loads a scene holding only a LoadingScene for each mode value and watches which scene takes its
// place.
class LoadingSceneTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    for (const char* name : {"Menu", "Chasing", "MegaRamp", "OpenShooting", "Racing", "OpenWorld", "StuntMode"})
      engine().scenes().Register(name, -1, [](Scene& s) { s.CreateObject("Marker"); });
  }
};

TEST_F(LoadingSceneTest, EachModeOpensItsSceneAfterOneSecond) {
  struct Case {
    int mode;
    const char* scene;
    bool logged;
  };
  // Modes 0, 5 and 8 and the negative one have no scene of their own, so they must fall back to
  // the menu and leave a log line naming the mode.
  const Case cases[] = {{1, "Chasing", false},     {2, "MegaRamp", false}, {3, "OpenShooting", false},
                        {4, "Racing", false},      {6, "OpenWorld", false}, {7, "StuntMode", false},
                        {0, "Menu", true},         {5, "Menu", true},       {8, "Menu", true},
                        {-1, "Menu", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Log lines outlast a scene load, so clearing them keeps each round to its own messages.
    Log::Clear();
    GlobalConstant::Mode = c.mode;
    LoadScene([](Scene& s) { s.CreateObject("Loading").AddComponent<LoadingScene>(); });
    const std::string loading = scene().name();
    // The two waits bracket the one-second delay: nothing may change by 0.9 seconds, and the new
    // scene must be there by 1.1.
    StepSeconds(0.9f);
    EXPECT_EQ(scene().name(), loading) << "too early";
    StepSeconds(0.2f);
    EXPECT_EQ(scene().name(), c.scene);
    const std::string why = "mode " + std::to_string(c.mode) + " has no scene";
    EXPECT_EQ(Log::Contains(why), c.logged);
    EXPECT_EQ(GlobalConstant::Mode, c.mode) << "the loading screen only reads the mode";
  }
}

}  // namespace
