// Scene loads replace every object at the end of the frame; the shared game
// state survives them.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Kept outside the component, since a Marker is gone by the time its count is read.
int g_destroyed = 0;
struct Marker : Component {
  void OnDestroy() override { ++g_destroyed; }
};

class SceneLoadTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Markers of earlier tests were counted here too, so each test starts again from 0.
    g_destroyed = 0;
    auto& sm = engine().scenes();
    // The number is the scene's build position, by which it can also be loaded.
    sm.Register("First", 0, [](Scene& s) { s.CreateObject("one").AddComponent<Marker>(); });
    sm.Register("Second", 1, [](Scene& s) {
      s.CreateObject("two");
      s.CreateObject("three");
    });
    // Loads at once instead of at the end of a frame, so each test begins inside "First".
    sm.LoadNow("First");
  }
};

TEST_F(SceneLoadTest, LoadReplacesObjectsAtFrameEndAndKeepsSharedState) {
  Ref<SceneObject> one(scene().Find("one"));
  GlobalConstant::Mode = 3;
  GlobalConstant::currentLevel = 2;
  // True means the request was accepted. The swap itself happens in the Step below.
  ASSERT_TRUE(engine().scenes().LoadScene("Second"));
  EXPECT_EQ(scene().name(), "First") << "nothing changes before the frame ends";
  Step();
  EXPECT_EQ(scene().name(), "Second");
  EXPECT_FALSE(one);
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_EQ(scene().objectCount(), 2u);
  EXPECT_EQ(GlobalConstant::Mode, 3);
  EXPECT_EQ(GlobalConstant::currentLevel, 2);
}

TEST_F(SceneLoadTest, LoadByBuildPositionAndUnknownNames) {
  EXPECT_TRUE(engine().scenes().LoadScene(1));
  Step();
  EXPECT_EQ(scene().name(), "Second");
  // Unknown names and positions are refused right away, and the current scene stays after the next
  // frame too. Only positions 0 and 1 are registered here.
  EXPECT_FALSE(engine().scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(engine().scenes().LoadScene(7));
  Step();
  EXPECT_EQ(scene().name(), "Second");
  EXPECT_TRUE(Log::Contains("no scene named \"Nowhere\""));
}

TEST_F(SceneLoadTest, AsyncLoadWaitsForActivation) {
  auto op = engine().scenes().LoadSceneAsync("Second");
  ASSERT_TRUE(op);
  // Holds the load back: progress stops at 0.9 and "First" stays, however many frames pass.
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.f);
  Step(3);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scene().name(), "First");
  op->allowSceneActivation = true;
  // The swap still waits for the end of a frame after activation is allowed.
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(scene().name(), "Second");
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(SceneLoadTest, BuildOrderListsScenesByPosition) {
  auto order = engine().scenes().BuildOrder();
  ASSERT_GE(order.size(), 2u);
  // The list is sorted by build position, so index 0 is the scene registered with 0.
  EXPECT_EQ(order[0]->name, "First");
  EXPECT_EQ(order[1]->name, "Second");
}

}  // namespace
